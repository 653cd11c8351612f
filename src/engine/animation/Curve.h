// A value that changes over time, written as keys: "0: 0.6; 0.3 OutBack: 1". A key's easing shapes the way to it.
#pragma once

#include "engine/scene/Fields.h"
#include "engine/tween/Ease.h"

namespace engine
{

struct KeyText
{
    float time = 0;
    Ease ease = Ease::Linear;
    std::string value;
};

// A text without a time is one key at time 0. Throws when a key is malformed or earlier than the one before it.
std::vector<KeyText> ParseKeys(std::string_view text, Ease defaultEase);

template <class T>
class Curve
{
public:
    Curve() = default;

    // `parse` turns a key's text into its value.
    template <class Parser>
    Curve(const std::vector<KeyText>& keys, Parser parse)
    {
        for (const KeyText& key : keys)
            mKeys.push_back({key.time, key.ease, parse(key.value)});
    }

    bool IsEmpty() const { return mKeys.empty(); }
    float EndTime() const { return mKeys.back().time; }

    // Level before the first key and after the last.
    T At(float time) const
    {
        const std::size_t index = IndexAt(time);
        const Keyframe& from = mKeys[index];
        if (time <= from.time || index + 1 == mKeys.size())
            return from.value;
        const Keyframe& to = mKeys[index + 1];
        return Lerp(from.value, to.value, Evaluate(to.ease, (time - from.time) / (to.time - from.time)));
    }

    // The value of the last key reached, for what cannot be blended.
    const T& StepAt(float time) const { return mKeys[IndexAt(time)].value; }

private:
    struct Keyframe
    {
        float time;
        Ease ease;
        T value;
    };

    std::size_t IndexAt(float time) const
    {
        std::size_t index = 0;
        while (index + 1 < mKeys.size() && mKeys[index + 1].time <= time)
            ++index;
        return index;
    }

    std::vector<Keyframe> mKeys;
};

template <class T>
struct FieldCodec<Curve<T>>
{
    static Curve<T> Parse(std::string_view text, const FieldContext&)
    {
        return {ParseKeys(text, Ease::Linear), &ParseField<T>};
    }
};

} // namespace engine
