// What the story queue and the task board rely on.
#include "content/Content.h"

#include <algorithm>

namespace larkspur
{

namespace
{

using StoryStep = TalkActionTemplate;

// The cast checks nothing. A number without an enumerator passes through and ends in the default
// branch of StepsHaveWhatTheirKindNeeds.
EnumTalkAction KindOf(const StoryStep& step)
{
    return static_cast<EnumTalkAction>(step.EnumActionType);
}

// Cuts at the first underscore, so "12_3" gives "12". A key without one is returned whole.
std::string GroupOf(const StoryStep& step)
{
    return step.key.substr(0, step.key.find('_'));
}

// Up to the first gap in the numbering.
RowList<StoryStep> StepsOf(const std::string& group)
{
    RowList<StoryStep> steps;
    // The next number follows from how many steps were found: with two in the list, number 3 is
    // looked up. A group without a first step gives an empty list, which callers use to tell that
    // there is no story.
    while (const StoryStep* step = StoryStep::Tem(fmt::format("{}_{}", group, steps.size() + 1)))
        steps.push_back(step);
    return steps;
}

// Such a task is recorded before its story plays, and an interrupted story is not resumed.
bool IsChoice(const TaskTemplate& task)
{
    using enum EnumTaskType;
    return task.TaskType == Decorate || task.TaskType == DressUp || task.TaskType == MakeUp;
}

// The task has to be in the list itself, so that a count of one means no other task shares its
// group.
bool IsAloneInGroup(const TaskTemplate& task, const RowList<TaskTemplate>& tasks)
{
    return std::ranges::count(tasks, task.TaskGroup, &TaskTemplate::TaskGroup) == 1;
}

// IsChoice explains why this matters: what an interrupted story had yet to save would be lost. It
// takes a pointer so that it can serve as a predicate over a RowList.
bool SavesRoomOrHeroine(const StoryStep* step)
{
    using enum EnumTalkAction;
    const EnumTalkAction kind = KindOf(*step);
    return kind == InDecorate || kind == SavePlayerWear || kind == DeletePlayerWear || kind == SaveRoomKey;
}

bool Jumps(const StoryStep* step)
{
    return !step->JumpNextStory.empty();
}

} // namespace

TEST_F(Content, StoriesAreNumberedWithoutGapsAndEndOnce)
{
    ForEachRow([&](const StoryStep& step) {
        const std::string group = GroupOf(step);
        // Without an underscore, npos plus one wraps to 0 and the whole key is parsed. The key "7"
        // then gives group "7" and number 7, and fails below because "7_7" is another key.
        const int number = engine::ParseNumber<int>(step.key.substr(step.key.find('_') + 1)).value_or(0);
        // Building the key again also rejects other spellings of a number: "12_03" parses as 3,
        // but "12_3" is not the same key.
        Require(step.key == fmt::format("{}_{}", group, number) && number >= 1, "is keyed by group and number");
        // As this holds for each step, a group must reach back to number 1, which is where StepsOf
        // begins.
        Require(number == 1 || StoryStep::Tem(fmt::format("{}_{}", group, number - 1)), "follows on without a gap");
        const bool isLast = !StoryStep::Tem(fmt::format("{}_{}", group, number + 1));
        // The equality works both ways: it reports a StoryEnd with steps after it, and a last step
        // of another kind.
        Require(isLast == (KindOf(step) == EnumTalkAction::StoryEnd), "ends the story if, and only if, it is last");
    });
}

TEST_F(Content, StepsHaveWhatTheirKindNeeds)
{
    ForEachRow([&](const StoryStep& step) {
        using enum EnumTalkAction;
        switch (KindOf(step))
        {
        case StoryStart:
        case ChangeBG: RequireSprite(step.BGPath); break;
        case NpcHeadIn: RequireSprite("UI/" + step.NPCPicPath); break;
        case PlaySound: Require(step.Sound, "has a sound"); break;
        case PlayEffect:
            RequireTemplate(step.EffectPath);
            RequireNumbers("EffectPos", step.EffectPos, 3, 3);
            break;
        // The cases fall through from the most demanding kind to the least. TextAnimation needs a
        // text, a trigger and a template, CGIn the last two, and PlayAnimation the template alone,
        // so the order of these three lines matters.
        case TextAnimation: Require(step.TalkInfo, "has a text"); [[fallthrough]];
        case CGIn: Require(!step.AnimationName.empty(), "has a trigger"); [[fallthrough]];
        case PlayAnimation: RequireTemplate(step.CGPrefabName); break;
        case InDecorate:
        case SaveRoomKey: Require(step.Room, "names a room"); break;
        case SavePlayerWear:
        case DeletePlayerWear: Require(step.Player, "names a heroine"); break;
        // An end without a jump is allowed here. Which stories have to jump depends on their task
        // and is checked in QuittingAtAnyMomentStrandsNobody.
        case StoryEnd: Require(!Jumps(&step) || StoryTemplate::Tem(step.JumpNextStory), "jumps to a chapter"); break;
        // TalkAppear has a test of its own, TalkHasItsSpeakerAndItsBubble.
        case TalkAppear:
        case TalkDisappear:
        case HideShowPlayer: break;
        default: Require(false, "is of a kind that has a handler");
        }
    });
}

TEST_F(Content, TalkHasItsSpeakerAndItsBubble)
{
    ForEachRow([&](const StoryStep& step) {
        if (KindOf(step) != EnumTalkAction::TalkAppear)
            return;
        const int form = step.TalkType;
        const bool isPhone = form >= 401 && form <= 403;
        const std::set<std::string> bubbles{"Bubble_L", "Bubble_R", "BubbleWithHead"};
        // One of the two must hold, not both: a telephone talk may not name one of these bubbles,
        // and any other talk must.
        Require(bubbles.contains(step.TalkPrefabPath) != isPhone, "is shown in a bubble or on the telephone");
        Require(step.TalkTitle && step.TalkInfo, "has a name and a text");

        // TalkType decides where the speaker's picture comes from: the Half folder, the heroine's
        // row in place of a picture, or the UI folder.
        if (form >= 101 && form <= 103)
            RequireSprite("Half/" + step.NPCPicPath);
        else if (form >= 201 && form <= 203)
            Require(step.Player, "names a heroine");
        else if (Require(form == 301 || isPhone, "has a known TalkType"))
            RequireSprite("UI/" + step.NPCPicPath);
        if (!step.TalkFramePath.empty())
            RequireSprite("UI/" + step.TalkFramePath);
    });
}

TEST_F(Content, TextsWithVariantsHaveOneForEachAnswerAndAPlainOne)
{
    ForEachRow([&](const StoryStep& step) {
        // A single text fits whatever was answered before, so it needs no question ahead of it.
        if (step.TalkInfoList.size() < 2)
            return;
        // Stays 0 when no question comes first. One text would then be right, so a step with
        // several is reported.
        std::size_t answers = 0;
        for (const StoryStep* earlier : StepsOf(GroupOf(step)))
        {
            // Rows are compared by address, so this relies on StepsOf and ForEachRow handing out
            // the same objects. Stopping here keeps the step's own question and later ones out of
            // the count.
            if (earlier == &step)
                break;
            // A later question overwrites an earlier one, so the last before this step decides. If
            // it has 2 answers, 3 texts are required.
            if (earlier->TalkButtonInfo)
                answers = earlier->TalkButtonInfoList.size();
        }
        Require(step.TalkInfoList.size() == answers + 1, "has one text more than the last question has answers");
    });
}

TEST_F(Content, TasksHaveWhatTheirKindNeeds)
{
    ForEachRow([&](const TaskTemplate& task) {
        // Shared by the kinds that play an effect over time. They need timings, a template, a
        // position and a sound together.
        const auto requireTimedEffect = [&] {
            const std::vector<float> times = RequireNumbers("ESFDelay", task.ESFDelay, 3, 3);
            // With t1 = 2, a t2 of 3 still passes and 3.5 does not.
            Require(times[2] <= times[1] + 1, "changes before it ends: t2 is at most t1 + 1");
            RequireTemplate(task.EffectName);
            RequireNumbers("EffectPos", task.EffectPos, 2, 3);
            Require(task.Sound, "has a sound");
        };

        Require(task.Des, "has a description");
        // A task may have no story, but a name that leads to no first step is an error.
        Require(task.TaskStory.empty() || !StepsOf(task.TaskStory).empty(), "has its story's steps");
        RequireSprite("UI/" + task.Icon);
        if (IsChoice(task))
            RequireSprite("UI/" + task.ChangeIcon);

        using enum EnumTaskType;
        switch (task.TaskType)
        {
        case ChangePlayer:
            Require(task.Player, "names a heroine");
            requireTimedEffect();
            break;
        case CleanBody:
        case CleanFace:
        case WashFace:
            Require(task.DressUp, "names what it changes");
            requireTimedEffect();
            break;
        case CleanWall:
            Require(task.Decorate, "names what it clears");
            requireTimedEffect();
            break;
        case CleanRoom:
            Require(task.Decorate, "names what it clears");
            // The effect is optional for this kind. Its position is checked once the template is
            // known to exist, and no timings or sound are asked for.
            if (!task.EffectName.empty() && RequireTemplate(task.EffectName))
                RequireNumbers("EffectPos", task.EffectPos, 3, 3);
            break;
        case DecorateFinish: Require(!task.TaskStory.empty(), "has a story, whose end records it"); break;
        // The common checks above are enough for these kinds. The options of Decorate, DressUp and
        // MakeUp are checked in StylingRules.cpp.
        case Continue:
        case Decorate:
        case DressFinish:
        case DressUp:
        case FixRoom:
        case MakeUp: break;
        default: Require(false, "is a home task");
        }
    });
}

TEST_F(Content, TheTutorialsTaskStandsAloneAndHasAStory)
{
    ForEachEdition([&] {
        const TaskTemplate* first = TaskTemplate::Tem("0101001");
        const StoryTemplate* chapter = StoryTemplate::Tem("Player0101");
        // Both rows are dereferenced below. The assertion returns from the lambda, not from the
        // whole test.
        ASSERT_TRUE(first && chapter);
        SetSubject("The first task");
        Require(chapter->TaskGroup == first, "begins the first chapter");
        Require(IsAloneInGroup(*first, Existing(chapter->TaskGroupList)), "is alone in its group");
        Require(!first->TaskStory.empty(), "has a story");
    });
}

TEST_F(Content, QuittingAtAnyMomentStrandsNobody)
{
    ForEachRow([&](const StoryTemplate& chapter) {
        const RowList<TaskTemplate> tasks = Existing(chapter.TaskGroupList);
        const RowList<StoryStep> opening = StepsOf(chapter.TalkActionGameIn);
        if (!Require(!tasks.empty() && !opening.empty(), "has an opening and tasks"))
            return;
        Require(std::ranges::none_of(opening, Jumps), "does not jump in its opening");
        // Equal neighbours pass, as several tasks may share a group.
        Require(std::ranges::is_sorted(tasks, {}, &TaskTemplate::TaskGroup), "lists its tasks by rising group");

        for (const TaskTemplate* task : tasks)
        {
            SetSubject(fmt::format("Task \"{}\"", task->key));
            const RowList<StoryStep> steps = StepsOf(task->TaskStory);
            // The last task leads on to another chapter unless it is a Continue row, which is
            // where the story stops for now.
            const bool leadsOn = task == tasks.back() && task->TaskType != EnumTaskType::Continue;
            // In a chapter of three tasks, the first two may have no jump and the third must have
            // one, unless it is a Continue row.
            Require(std::ranges::any_of(steps, Jumps) == leadsOn, "jumps if, and only if, it ends its chapter");
            // A jump leaves the chapter, so no other task of the group may still be open. A choice
            // is recorded before its story plays, so quitting in between would lose the jump.
            if (leadsOn)
                Require(IsAloneInGroup(*task, tasks) && !IsChoice(*task), "is alone in its group and no choice");
            if (IsChoice(*task))
                Require(std::ranges::none_of(steps, SavesRoomOrHeroine), "saves no room or heroine in its story");
        }
    });
}

TEST_F(Content, TheChaptersFollowEachOtherUpToAContinueRow)
{
    ForEachEdition([&] {
        SetSubject("The story");
        std::set<const StoryTemplate*> played;
        const TaskTemplate* last = nullptr;
        // A chapter that was already played ends the walk, so chapters that lead back to each
        // other cannot loop forever.
        for (const StoryTemplate* chapter = StoryTemplate::Tem("Player0101"); chapter && played.insert(chapter).second;)
        {
            // back() needs at least one task, so an empty chapter has to stop the walk here.
            ASSERT_FALSE(Existing(chapter->TaskGroupList).empty()) << chapter->key;
            last = Existing(chapter->TaskGroupList).back();
            const RowList<StoryStep> steps = StepsOf(last->TaskStory);
            // The way on is read from the final step of the chapter's last task. Without steps, or
            // without a chapter of that name, the walk ends.
            chapter = steps.empty() ? nullptr : StoryTemplate::Tem(steps.back()->JumpNextStory);
        }
        // The set holds each chapter once, so a smaller size means that some chapter cannot be
        // reached from the first.
        Require(played.size() == StoryTemplate::Dic().size(), "reaches every chapter");
        Require(last && last->TaskType == EnumTaskType::Continue, "ends on a Continue row");
    });
}

} // namespace larkspur
