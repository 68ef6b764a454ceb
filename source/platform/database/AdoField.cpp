#include "platform/database/AdoField.h"

#include "platform/database/AdoTable.h"
#include "platform/database/FieldConversions.h"

const Variant& AdoField::Current() const { return m_table.CurrentValue(m_column); }
bool AdoField::IsNull() const { return Current().IsNull(); }
Variant AdoField::Value() const { return Current(); }
std::string AdoField::AsString() const { return VariantToText(Current()); }
int AdoField::AsInteger() const { return VariantToInteger(Current()); }
double AdoField::AsFloat() const { return VariantToFloat(Current()); }
bool AdoField::AsBoolean() const { return VariantToBoolean(Current()); }
void AdoField::SetValue(const Variant& value) { m_table.SetCurrentValue(m_column, value); }
