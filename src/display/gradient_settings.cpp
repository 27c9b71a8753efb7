/*
 * Holds the one shared gradientSettings object, whose spatter starts at 2048.
 */
#include "display/gradient_settings.h"

GradientSettings gradientSettings;
