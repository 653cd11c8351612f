// The content check reads the packaged data in every channel's variant and in both languages. To add rules, add a
// file to this folder:
//
//     TEST_F(Content, PrizesHaveIcons)
//     {
//         ForEachRow([&](const TurnTableTemplate& prize) { RequireSprite("UI/" + prize.IconName); });
//     }
#pragma once

#include "data/Tables.h"
#include "engine/base/Strings.h"
#include "support/GameTest.h"

#include <functional>
#include <set>

namespace larkspur
{

class Content : public GameTest
{
protected:
    Content();

    // Runs the check with the tables of each channel, in each language.
    void ForEachEdition(const std::function<void()>& check);

    // The same for each row of the table that the check's parameter names. Failures then name the row.
    template <class Check>
    void ForEachRow(Check check)
    {
        VisitRows(std::function(check));
    }

    // What the failures from now on are about.
    void SetSubject(std::string subject) { mSubject = std::move(subject); }

    // Fails the test unless the rule holds: once, however many editions break it. Returns `holds`.
    bool Require(bool holds, std::string_view rule);
    // "<Atlas>/<name>".
    static bool SpriteExists(const std::string& path);
    void RequireSprite(const std::string& path);
    bool RequireTemplate(const std::string& path);
    void RequireText(const std::string& key);
    void RequireGlyphs(std::string_view text);
    // A level's id, and the level that follows it.
    static int LevelId(const LevelTemplate& level);
    static const LevelTemplate* NextLevel(const LevelTemplate& level);

    // Requires a list of `least` to `most` numbers and returns them; zeroes where it is none.
    std::vector<float> RequireNumbers(std::string_view column, std::string_view list, std::size_t least,
                                      std::size_t most, std::string_view separator = ",");

    // The rows of a reference column that exist; those that do not have their own rule.
    template <class Row>
    static RowList<Row> Existing(RowList<Row> rows)
    {
        std::erase(rows, nullptr);
        return rows;
    }

private:
    template <class Row>
    void VisitRows(const std::function<void(const Row&)>& check)
    {
        ForEachEdition([&] {
            for (const Row* row : Row::Lis())
            {
                SetSubject(fmt::format("{} \"{}\"", Row::kName, row->key));
                check(*row);
            }
        });
    }

    std::string mEdition;
    std::string mSubject;
    std::set<std::string> mReported;
};

} // namespace larkspur
