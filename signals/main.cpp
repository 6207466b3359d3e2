#include "Form1.h"

int main(int argc, char** argv) {
    return rt::Run(argc, argv, QStringLiteral("zeltan"), [] { rt::form<Form1>().Show(); });
}
