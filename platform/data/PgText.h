#pragma once
// The text forms the PostgreSQL data set exchanges with the server: field
// types of type oids, values read from and bound to the server's text
// forms, and a select's ":name" parameters turned into "$n". Internal to
// the data library.

#include "platform/data/DataTypes.h"
#include "platform/data/PgConnection.h"

#include <string>
#include <vector>

namespace platform::Pg {

TFieldType FieldTypeOf(unsigned TypeOid);
// The server's text of a value in a column of that type, in the field's
// storage; text that does not convert stays text.
TDataValue ValueOf(const std::string& Text, unsigned TypeOid);
// A value to bind to a column of that type.
TParam ParamOf(const TDataValue& Value, unsigned TypeOid);

// Sql with each ":name" (outside quotes, comments and "::" casts) made
// "$n"; Names receives each name once, in the order of n.
std::string NumberParams(const std::string& Sql, std::vector<std::string>& Names);

} // namespace platform::Pg
