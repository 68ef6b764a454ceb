#include "configuration/MetDetector.h"

std::string_view MetDetector::GetTypeText() const { return MetTypeText; }
