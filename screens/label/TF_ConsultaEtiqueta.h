#pragma once

// The label query screen by its class name.
#include "U_ConsultaEtiqueta.h"
