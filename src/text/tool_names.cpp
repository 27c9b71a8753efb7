/*
 * Gives a tool number its display name from a fixed table. The names are string literals, so
 * callers get a pointer they neither free nor change.
 */
#include "text/tool_names.h"

#include "input/tool_table.h"

namespace {

// The position is the tool number, so a name inserted or dropped in the middle shifts every later
// one: 17 is "tEXt", 18 "tYPINg". Unused numbers need their "", and an entry missing at the end
// would be a null pointer instead.
constexpr const char* kNames[kToolCount] = {
    "",             "dOTTEd dRAw",  "fREEHANd",     "lINe",         "cURVe",
    "bENd cURVe",   "rECTANGLe",    "fILl rECt",    "cIRCLe",       "fILl cIRCLe",
    "eLLIPSe",      "fILl eLLIPSe", "",             "",             "bRUSh bOx",
    "mAGNIFIEr",    "fILl",         "tEXt",         "tYPINg",       "gRId cELl",
    "sYMMETRy",     "pICk cOLOr",   "sTRETCh",      "rOTATe",       "sHEAr",
    "bRUSh sIZe",   "pOLYGOn",      "pOLYGOn",      "fILl pOLy",    "fILl pOLy",
    "aIRBRUSh",     "",             "bENd",         "bENd",         "bRUSh lASSo",
    "bRUSh lASSo",  "pERSPECTIVe",  "pLANe cENTRe", "",             "",
    "sINGLe dOt",   "gRADIENt",     "",             "",             "pOLYLINe",
    "mULTi cURVe",  "sQUARe",       "fILl sQUARe",  "eLLIPSe",      "fILl eLLIPSe",
    "tURn eLLIPSe", "tURn eLLIPSe", "",             "",             "bRUSh bOx",
    "bRUSh bOx",    "bRUSh lASSo",  "bRUSh lASSo",  "",             "fILl sHAPe",
    "mULTi cURVe",  "mULTi cURVe",  "mULTi cURVe",  "hANd",         "sTRETCh",
    "sTRETCh",      "sHEAr",
};

}  // namespace

const char* toolName(int tool) { return tool >= 0 && tool < kToolCount ? kNames[tool] : ""; }
