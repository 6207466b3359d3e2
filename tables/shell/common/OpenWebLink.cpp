#include "OpenWebLink.h"

void OpenWebLink() {}
