/*
 * Carries out one text command on a running game and answers with one line of JSON. RunCommand
 * cuts off the first word, finds it in kCommands and hands the rest to that handler, which reads
 * its arguments, acts on the harness, the store or the clock, and fills in the answer. Bad input
 * is thrown by Refuse from any depth and becomes an answer with an "error" field. The game's state
 * carries over from one command to the next.
 */
#include "playtest/Commands.h"

#include "engine/base/Strings.h"
#include "engine/json/Json.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Store.h"
#include "engine/time/Time.h"

#include <cmath>

namespace larkspur
{

using namespace engine;

namespace
{

constexpr double kLongestWait = 24 * 60 * 60;
// 3,153,600,000 seconds, beyond a 32-bit integer; the product is computed in double because
// kLongestWait is one.
constexpr double kLongestClockShift = 100 * 365 * kLongestWait;

// Since it never returns, callers can use a value right after the check that guards it, and need
// no return after a final refusal.
template <class... Args>
[[noreturn]] void Refuse(fmt::format_string<Args...> format, Args&&... args)
{
    throw std::runtime_error(fmt::format(format, std::forward<Args>(args)...));
}

// The first word, and the rest.
std::pair<std::string_view, std::string_view> CutWord(std::string_view text)
{
    // Without a blank the search gives npos, which the minimum turns into the length, so that the
    // rest is empty instead of substr throwing.
    const std::size_t end = std::min(text.find_first_of(" \t"), text.size());
    return {text.substr(0, end), Trim(text.substr(end))};
}

// Nothing unless the text is exactly that many numbers.
std::optional<std::vector<float>> ReadNumbers(std::string_view text, std::size_t count)
{
    std::vector<float> numbers;
    for (const std::string_view word : Words(text))
    {
        const std::optional<float> number = ParseNumber<float>(word);
        if (!number)
            return std::nullopt;
        numbers.push_back(*number);
    }
    // The count must match too: "3 4 5" is no point, though each word is a number.
    return numbers.size() == count ? std::optional(numbers) : std::nullopt;
}

// Both limits are themselves allowed.
double ReadSeconds(std::string_view text, double least, double most)
{
    const std::optional<double> seconds = ParseNumber<double>(text);
    if (!seconds || *seconds < least || *seconds > most)
        Refuse("\"{}\" is not a number of seconds from {} to {}", text, least, most);
    return *seconds;
}

// The place of the word among the choices.
std::size_t ReadChoice(std::string_view word, const std::vector<std::string>& choices)
{
    // The match is exact, capitals included. Callers give the returned place a meaning, so the
    // order of their lists matters.
    const auto choice = std::ranges::find(choices, word);
    if (choice == choices.end())
        Refuse("\"{}\" is not one of {}", word, Join(choices, ", "));
    return static_cast<std::size_t>(choice - choices.begin());
}

std::string_view Required(std::string_view argument, std::string_view what)
{
    if (argument.empty())
        Refuse("{} is missing", what);
    return argument;
}

// Id 0 stands for no object, such as the parent of a root or a tap that hit nothing.
Json IdOrNull(std::uint64_t id)
{
    return id == 0 ? Json() : Json(id);
}

// Rounds in double, since a float such as 0.1 would otherwise be written with a tail of stray
// digits. 0.126 becomes 12.6, then 13, then 0.13.
double Hundredths(float value)
{
    return std::round(static_cast<double>(value) * 100) / 100;
}

// The rectangle is written as its lower corner values followed by width and height, not as two
// corners. The text and sprite fields are left out when the object has none, so a reader must not
// expect them.
Json ToJson(const ObjectView& view)
{
    const Rect& rect = view.rect;
    Json object{
        {"id", view.id},
        {"parent", IdOrNull(view.parent)},
        {"name", view.name},
        {"rect",
         {Hundredths(rect.min.x), Hundredths(rect.min.y), Hundredths(rect.Size().x), Hundredths(rect.Size().y)}},
        {"alpha", Hundredths(view.alpha)},
        {"tappable", view.tappable},
    };
    if (view.text)
        object["text"] = *view.text;
    if (view.sprite)
        object["sprite"] = *view.sprite;
    return object;
}

// Each command writes into an answer that starts as an empty object.

void RunFrames(Harness& harness, std::string_view arguments, Json&)
{
    harness.Wait(ReadSeconds(arguments, 0, kLongestWait));
}

void Tap(Harness& harness, std::string_view arguments, Json& answer)
{
    // Tries an id, then a point, then a name or text. "#12" is an id and "100 200" a point; "#abc"
    // does not parse as an id and falls through to the last form. An empty argument fails the
    // first two and is refused there.
    const auto id = arguments.starts_with('#') ? ParseNumber<long long>(arguments.substr(1)) : std::nullopt;
    if (id)
        answer["hit"] = IdOrNull(harness.Tap(harness.GetById(static_cast<std::uint64_t>(*id))));
    else if (const auto point = ReadNumbers(arguments, 2))
        answer["hit"] = IdOrNull(harness.TapAt({(*point)[0], (*point)[1]}));
    else
        answer["hit"] = IdOrNull(harness.Tap(Required(arguments, "What to tap")));
}

void Drag(Harness& harness, std::string_view arguments, Json&)
{
    const auto ends = ReadNumbers(arguments, 4);
    if (!ends)
        Refuse("\"{}\" is not X1 Y1 X2 Y2", arguments);
    harness.Drag({(*ends)[0], (*ends)[1]}, {(*ends)[2], (*ends)[3]});
}

void SetKey(Harness& harness, std::string_view arguments, Json&)
{
    // A key's name may hold blanks.
    const std::size_t lastWord = arguments.find_last_of(" \t") + 1;
    // Only the last word is the direction. With a single word, find_last_of gives npos and adding
    // 1 wraps to 0, so that word is read as the direction and the name stays empty.
    const bool down = ReadChoice(arguments.substr(lastWord), {"down", "up"}) == 0;
    const std::string name(Trim(arguments.substr(0, lastWord)));
    const std::optional<Key> key = KeyFromName(name);
    if (!key)
        Refuse("There is no key \"{}\"", name);
    harness.SetKey(*key, down);
}

void Type(Harness& harness, std::string_view arguments, Json&)
{
    harness.Type(std::string(Required(arguments, "The text")));
}

void Tree(Harness& harness, std::string_view, Json& answer)
{
    // The list is made before the loop, so that a scene without objects answers with [] and not
    // null.
    answer["scene"] = ActiveSceneName();
    Json& objects = answer["objects"] = Json::array();
    for (const ObjectView& view : harness.Tree())
        objects.push_back(ToJson(view));
}

void Shot(Harness& harness, std::string_view arguments, Json& answer)
{
    answer["draw_calls"] = harness.Screenshot(std::string(Required(arguments, "The file")));
}

// A key that is not in the store answers null rather than an error. The visit writes whichever
// type is held as its JSON counterpart.
void Get(Harness&, std::string_view arguments, Json& answer)
{
    const std::optional<StoreValue> value = Store::Get(Required(arguments, "The key"));
    answer["value"] = value ? std::visit([](const auto& held) { return Json(held); }, *value) : Json();
}

void Set(Harness&, std::string_view arguments, Json&)
{
    // The key ends at the first blank, so it cannot hold one, but the JSON after it can.
    const auto [key, json] = CutWord(arguments);
    Store::Set(key, ParseStoreValue(Required(json, "The value")));
}

// The shift is in seconds, and a negative one turns the clock back.
void Clock(Harness&, std::string_view arguments, Json&)
{
    Time::ShiftWallClock(ReadSeconds(arguments, -kLongestClockShift, kLongestClockShift));
}

void SetAds(Harness& harness, std::string_view arguments, Json&)
{
    // The place in this list is cast to the enum, so the words must stay in the order of
    // AdOutcome's values.
    harness.Sdk().ads = static_cast<ScriptedSdk::AdOutcome>(ReadChoice(arguments, {"reward", "skip", "none"}));
}

void SetStore(Harness& harness, std::string_view arguments, Json&)
{
    harness.Sdk().storeSucceeds = ReadChoice(arguments, {"ok", "fail"}) == 0;
}

void Focus(Harness& harness, std::string_view arguments, Json&)
{
    harness.SetFocus(ReadChoice(arguments, {"on", "off"}) == 0);
}

void ReportLog(Harness& harness, std::string_view, Json& answer)
{
    const Journal journal = harness.TakeLog();
    answer["errors"] = journal.errors;
    answer["messages"] = journal.messages;
    answer["sounds"] = journal.sounds;
    Json& events = answer["events"] = Json::array();
    for (const ScriptedSdk::AnalyticsEvent& event : harness.Sdk().TakeEvents())
    {
        // Starts as an object so that an event without parameters shows {} and not null.
        Json params = Json::object();
        for (const auto& [name, value] : event.params)
            params[name] = value;
        events.push_back({{"name", event.name}, {"params", params}});
    }
}

struct Command
{
    std::string_view name;
    // A plain function pointer, so every handler needs this signature even when it ignores some of
    // it.
    void (*run)(Harness&, std::string_view arguments, Json& answer);
};

// A handler can be reached only through its entry here.
constexpr Command kCommands[] = {
    {"wait", RunFrames}, {"tap", Tap},        {"drag", Drag},   {"key", SetKey},    {"type", Type},
    {"tree", Tree},      {"shot", Shot},      {"get", Get},     {"set", Set},       {"clock", Clock},
    {"ads", SetAds},     {"store", SetStore}, {"focus", Focus}, {"log", ReportLog},
};

} // namespace

std::string RunCommand(Harness& harness, std::string_view line)
{
    Json answer = Json::object();
    try
    {
        // A blank line gives an empty name, which matches no entry and is answered with an error.
        const auto [name, arguments] = CutWord(Trim(line));
        const auto command = std::ranges::find(kCommands, name, &Command::name);
        if (command == std::end(kCommands))
            Refuse("There is no command \"{}\"", name);
        command->run(harness, arguments, answer);
    }
    catch (const std::exception& error)
    {
        // Replaces the whole answer, so fields written before the failure are dropped. What the
        // command already did to the game is not undone.
        answer = {{"error", error.what()}};
    }
    return WriteJson(answer);
}

StoreValue ParseStoreValue(std::string_view json)
{
    // Text that does not parse becomes null and, like a literal null or a boolean, passes every
    // test below and is refused.
    const Json value = TryParseJson(json).value_or(Json());
    if (value.is_string())
        return value.get<std::string>();
    if (value.is_structured())
        return WriteJson(value);
    // A number written with a fraction stays a float even when whole, as 2.0 does. The range test
    // comes before the narrowing, so 1e39 is refused.
    if (value.is_number_float() && std::abs(value.get<double>()) <= std::numeric_limits<float>::max())
        return value.get<float>();
    // Compares the value with its 32-bit form to catch overflow: 3000000000 narrows to
    // -1294967296, which differs, so it is refused.
    if (value.is_number_integer() && value.get<double>() == value.get<int>())
        return value.get<int>();
    Refuse("{} is not JSON for a 32-bit number, a string or a record", json);
}

} // namespace larkspur
