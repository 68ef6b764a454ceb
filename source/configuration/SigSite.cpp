#include "configuration/SigSite.h"

void SigSite::SetIntelligentInd(bool intelligentInd) { m_intelligentInd = intelligentInd; }
void SigSite::GetIntelligentInd(bool& intelligentInd) const { intelligentInd = m_intelligentInd; }
