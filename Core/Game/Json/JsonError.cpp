/*
 * Renders an error as text, its place first if it has one.
 */
#include "Core/Game/Json/JsonError.h"

namespace Tamsel::Json {

std::string JsonError::ToString() const { return path.empty() ? message : path + ": " + message; }

} // namespace Tamsel::Json
