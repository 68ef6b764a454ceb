#include "platform/database/AdoField.h"

#include "platform/database/AdoTable.h"
#include "platform/database/FieldConversions.h"

Variant AdoField::Value() const { return m_table.CurrentValue(m_column); }
std::string AdoField::AsString() const { return VariantToText(Value()); }
int AdoField::AsInteger() const { return VariantToInteger(Value()); }
double AdoField::AsFloat() const { return VariantToFloat(Value()); }
bool AdoField::AsBoolean() const { return VariantToBoolean(Value()); }
void AdoField::SetValue(const Variant& value) { m_table.SetCurrentValue(m_column, value); }
