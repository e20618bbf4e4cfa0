// The game scene modules, imported once for the whole test program.
#include "doorstep_qml_plugins.h"
