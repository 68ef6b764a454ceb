#include "configuration/ALM.h"

std::string ALM::GetTypeText() const { return AlmTypeText; }
