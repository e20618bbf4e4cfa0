// Brings the project's scene modules into this test program.
#include "doorstep_qml_plugins.h"
