/*
 * A typed key and value store on top of one JSON tree that belongs to the run. Getters copy a
 * member through ValueOf and test its type, and setters write through Members straight into the
 * tree. Clear and both forms of Serialize replace the whole tree through SetRoot.
 */
#include "core/utilities/KavoPlayerPrefs.h"

#include "engine/base/RunState.h"
#include "engine/json/Json.h"

#include <limits>

namespace larkspur
{

using namespace engine;

namespace
{

struct Prefs
{
    Json sJsonRoot = Json::object();
};

Json::object_t& Members()
{
    // get_ref throws when the root has another type, which can happen after Serialize, as it
    // accepts any JSON value.
    return RunState<Prefs>().sJsonRoot.get_ref<Json::object_t&>();
}

Json ValueOf(const std::string& key)
{
    const auto found = Members().find(key);
    // find adds no member for an unknown key. The null returned instead fails the type test of
    // every getter, which then gives its default.
    return found == Members().end() ? Json() : found->second;
}

bool IsInt(const Json& value)
{
    // Compared as doubles, so that large unsigned values are judged rightly too. 3000000000 is an
    // integer but no int, and gives the default instead of a truncated number.
    return value.is_number_integer() && value.get<double>() >= std::numeric_limits<int>::min() &&
           value.get<double>() <= std::numeric_limits<int>::max();
}

} // namespace

int KavoPlayerPrefs::GetInt(const std::string& key, int defaultValue)
{
    const Json value = ValueOf(key);
    return IsInt(value) ? value.get<int>() : defaultValue;
}

float KavoPlayerPrefs::GetFloat(const std::string& key, float defaultValue)
{
    const Json value = ValueOf(key);
    // A number written without a point, such as 5, is parsed as an integer and gives the default
    // here.
    return value.is_number_float() ? value.get<float>() : defaultValue;
}

std::string KavoPlayerPrefs::GetString(const std::string& key, const std::string& defaultValue)
{
    const Json value = ValueOf(key);
    return value.is_string() ? value.get<std::string>() : defaultValue;
}

void KavoPlayerPrefs::SetInt(const std::string& key, int value)
{
    Members()[key] = value;
}

void KavoPlayerPrefs::SetFloat(const std::string& key, float value)
{
    Members()[key] = value;
}

void KavoPlayerPrefs::SetString(const std::string& key, std::string_view value)
{
    Members()[key] = value;
}

void KavoPlayerPrefs::DeleteKey(const std::string& key)
{
    // Without this test, deleting an unknown key would add it as null.
    if (Members().count(key) > 0)
        Members()[key] = nullptr;
}

void KavoPlayerPrefs::Clear()
{
    SetRoot(Json::object());
}

std::string KavoPlayerPrefs::ToJson()
{
    return WriteJson(RunState<Prefs>().sJsonRoot);
}

void KavoPlayerPrefs::Serialize(std::string_view json)
{
    SetRoot(ParseJson(json));
}

void KavoPlayerPrefs::SetRoot(const Json& root)
{
    RunState<Prefs>().sJsonRoot = root;
}

} // namespace larkspur
