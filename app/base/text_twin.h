// A text that does not fit its file's code page is written there with '?'
// and kept whole beside it in a twin: key "<Key>U8", value "<FNV-1a of the
// bytes written, 8 hex digits>:<payload>". The hash ties the twin to those
// bytes, so a twin whose field was changed by a program that knows no twins
// no longer matches and is dropped.
#pragma once

#include <string>
#include <string_view>

namespace vantor {

std::string TwinKeyOf(std::string_view key);
std::string TwinValue(std::string_view written, std::string_view payload);
// The payload of `twin` when its hash is that of `written`; false for a
// stale or damaged twin.
bool TwinPayload(std::string_view twin, std::string_view written, std::string_view& payload);

}  // namespace vantor
