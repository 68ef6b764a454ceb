#include "configuration/IntelligentIndicator.h"

void IntelligentIndicator::Init() {}

std::string_view IntelligentIndicator::GetTypeText() const { return IntelligentIndicatorTypeText; }
