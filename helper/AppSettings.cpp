#include "helper/AppSettings.h"

void AppSettings::handleParam(const CmdLineParam& param, const std::wstring& value) {
    values.emplace(param.key, value);
}

std::wstring AppSettings::getValue(const std::wstring& key) const {
    auto found = values.find(key);
    return found == values.end() ? std::wstring() : found->second;
}
