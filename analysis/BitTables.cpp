#include "analysis/BitTables.h"

// Constant-initialised, so users in other static initialisers see them filled.
constinit const CBitTables kBitTables = CBitTables::mMake();
