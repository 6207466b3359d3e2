#include "Form1.h"
#include "runtime/forms/app.h"

int main(int argc, char** argv) {
    return rt::Run(argc, argv, QStringLiteral("tarvelle"), [] { rt::form<tarvelle::Form1>().Show(); });
}
