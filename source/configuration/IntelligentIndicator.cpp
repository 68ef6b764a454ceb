#include "configuration/IntelligentIndicator.h"

void IntelligentIndicator::Init() {}

std::string IntelligentIndicator::GetTypeText() const { return IntelligentIndicatorTypeText; }
