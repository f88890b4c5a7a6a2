#include "U_ConsultaEtiqueta.h"

// The serial scanner of the label query. Until the scanner is wired to the screen these steps have
// nothing to drive: a workstation whose reader type is "S" types its codes after checking
// "Informar Manualmente", and the packet step (ComDataPacket2Packet) decodes whatever it is handed.

void TF_ConsultaEtiqueta::iniciarLeitor() {}

void TF_ConsultaEtiqueta::pararLeitor() {}

void TF_ConsultaEtiqueta::descartarNulosLeitor() {}

void TF_ConsultaEtiqueta::limparBufferLeitor() {}
