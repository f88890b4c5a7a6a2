// What a GoogleTest program parses once: the Qt part of every target and GoogleTest itself.
#pragma once

#include "qt.h"

#include <gtest/gtest.h>
