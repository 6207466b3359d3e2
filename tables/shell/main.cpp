#include "mt.h"
#include "runtime/forms/app.h"

int main(int argc, char** argv) {
    return rt::Run(argc, argv, QStringLiteral("vizat7"), [] { rt::form<mt>().Show(); });
}
