// A readable dump of a control and its subtree, from the debug properties of its class lineage.
#pragma once

#include <string>

class TJWLControl;

// "<class> <name>" and then "  <property> = <value>" per debug property; children follow, indented.
std::string JWLDumpControl(const TJWLControl& control);
