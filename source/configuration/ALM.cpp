#include "configuration/ALM.h"

std::string_view ALM::GetTypeText() const { return AlmTypeText; }
