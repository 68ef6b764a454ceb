#include "configuration/MetDetector.h"

std::string MetDetector::GetTypeText() const { return MetTypeText; }
