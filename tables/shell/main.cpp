#include "mt.h"

int main(int argc, char** argv) {
    return rt::Run(argc, argv, QStringLiteral("vizat7"), [] { rt::form<mt>().Show(); });
}
