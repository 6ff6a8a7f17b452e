// The extended control classes GUI files name, registered in the order their file format numbers them.
#pragma once

class TJWLControlFactory;

void JWLAddExtendedControls(TJWLControlFactory& factory);
