#include "Form1.h"
#include "runtime/forms/app.h"

int main(int argc, char** argv) {
    return rt::Run(argc, argv, QStringLiteral("zeltan"), [] { rt::form<zeltan::Form1>().Show(); });
}
