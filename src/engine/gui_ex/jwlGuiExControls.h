// The extended control set registered with a factory.
#pragma once

class TJWLControlFactory;

// Adds the extended classes, in their registration order, after the standard ones.
void JWLAddExtendedControls(TJWLControlFactory& factory);
