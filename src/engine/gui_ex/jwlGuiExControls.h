// The extended control classes, registered after the standard ones.
#pragma once

class TJWLControlFactory;

// Adds every extended class in its registration order.
void JWLAddExtendedControls(TJWLControlFactory& factory);
