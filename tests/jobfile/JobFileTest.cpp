/*
 * Plays whole calculations on a JobBench, writes them as job files and checks that replaying the
 * file gives the same result, or a precise sentence when it cannot. The path is the same
 * throughout: actions on the session are recorded, document.job() gathers them with settings and
 * results, writeJob turns them into bytes, and checkJob replays them and compares the figures.
 * Tests of bad or older files change the JSON between the last two steps. The final tests cover
 * saving, the modified mark and two documents sharing a file.
 */
#include "jobfile/JobFile.h"

#include "JobBench.h"
#include "StateEditor.h"
#include "commands/TargetFeeCommand.h"
#include "jobfile/JobReplay.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace vesk::testing_support {
namespace {

using namespace Qt::Literals::StringLiterals;

struct Job {
    const char* name;
    std::vector<std::optional<QString>> typed; // the input boxes' answers, in order
    std::function<void(JobBench&)> play;
};

void pressButton(JobBench& b, ToolbarButton button) {
    b.commands.runToolbarCommand(button);
}

// Built once, at the first call. The first entry is also used alone by another test through
// front(), so a new job is better added at the end.
const std::vector<Job>& jobs() {
    static const std::vector<Job> kJobs{
        {"design with a general increase, typed norm hours and a name",
         {u"10"_s, u"900"_s},
         [](JobBench& b) {
             b.session.selection().chooseMenuEntry(u"Arhitekti/Projekti zgrada");
             b.session.input().editInput(u"2500000"_s);
             b.session.options().categoryClicked(Category::III);
             pressButton(b, ToolbarButton::Highest);
             pressButton(b, ToolbarButton::GeneralIncrease);
             // The two commands that ask for text take the queue in turn: the increase gets "10"
             // and the norm hours get "900".
             pressButton(b, ToolbarButton::TotalNs);
             b.session.nameBox().edited(u"Kuća Horvat - Samobor"_s);
         }},
        {"design in euro with a deviation and a phase left out",
         {},
         [](JobBench& b) {
             b.session.selection().chooseMenuEntry(u"Arhitekti/Projekti zgrada");
             pressButton(b, ToolbarButton::ToEuro);
             b.session.input().editInput(u"400000"_s);
             b.session.options().categoryClicked(Category::IV);
             // The script has to be in place before runDeviations, which plays it during the call.
             // The first confirm leaves the dialog open, so the second one, with 20, is the one
             // that counts.
             b.deviations.script = [](DeviationsDialog& dialog) {
                 dialog.editRate(u"90"_s);
                 dialog.confirm(); // refused: above the largest rate
                 dialog.editRate(u"20"_s);
                 dialog.chooseReduce();
                 dialog.confirm();
             };
             b.commands.deviations().runDeviations(); // the dialog without the help file beside it
             // Shows that the script ran to an accepted deviation; otherwise the job would reopen
             // equally well without one.
             EXPECT_FALSE(b.session.state().deviationNote.isEmpty());
             b.session.priceStrip().phaseIncludedClicked(1, false);
             pressButton(b, ToolbarButton::Lowest);
         }},
        {"design in the euro working currency set on the way",
         {},
         [](JobBench& b) {
             // The price is given both as a number and as the text typed, with a decimal comma.
             b.session.workingCurrency().use(Currency::Euro, TypedPrice{14.5, u"14,50"_s});
             b.session.selection().chooseMenuEntry(u"Građ. inž./Vodovod i kan. u zgradama");
             b.session.input().editInput(u"90000"_s);
             b.session.options().categoryClicked(Category::II);
             pressButton(b, ToolbarButton::Middle);
         }},
        {"design brought to a target fee",
         {},
         [](JobBench& b) {
             b.session.selection().chooseMenuEntry(u"Arhitekti/Projekti zgrada");
             b.session.input().editInput(u"1500000"_s);
             b.session.options().categoryClicked(Category::II);
             pressButton(b, ToolbarButton::Middle);
             // The increase of "7" comes from the plan, not from a box, so this job queues no
             // text.
             applyTargetPlan(b.commands,
                             TargetPlan{TargetRoute::GeneralIncrease, u"7"_s, {}, std::nullopt});
         }},
        {"spatial plan at a scale",
         {},
         [](JobBench& b) {
             b.session.selection().chooseMenuEntry(u"Prost. plan/UPU naselja");
             b.session.input().editInput(u"150"_s);
             b.session.options().scaleClicked(1);
             pressButton(b, ToolbarButton::Middle);
         }},
        {"supervision",
         {},
         [](JobBench& b) {
             b.session.selection().chooseMenuEntry(u"Nadzor i savjet/Nadzor/zgrada");
             b.session.input().editInput(u"1000000"_s);
             b.session.computation().enterPressed();
             pressButton(b, ToolbarButton::Compute);
             pressButton(b, ToolbarButton::Middle);
         }},
        {"consulting with a one-off hour price",
         {u"150,5"_s},
         [](JobBench& b) {
             b.session.selection().chooseMenuEntry(u"Nadzor i savjet/Savjetovanje/Arhitekti");
             b.session.input().editInput(u"800000"_s);
             pressButton(b, ToolbarButton::Compute);
             pressButton(b, ToolbarButton::Lowest);
             b.commands.prices().setOneOffHourPrice();
         }},
    };
    return kJobs;
}

CheckedJob checked(const JobBench& bench) {
    // The job makes the full trip through bytes, not just through the structure, so writing and
    // reading are tested together.
    const JobCheck check = checkJob(writeJob(bench.document.job()), u"1.0.0"_s);
    EXPECT_TRUE(check.checked) << check.error.toStdString();
    // On failure an empty job is returned, so that the caller's own checks still run and report
    // beside this one.
    return check.checked.value_or(CheckedJob{});
}

TEST(JobFile, EveryJobReopensToTheSameWindow) {
    for (const Job& job : jobs()) {
        SCOPED_TRACE(job.name);
        JobBench done;
        // The answers must be queued before play, since the commands ask for them while it runs.
        done.boxes.texts.assign(job.typed.begin(), job.typed.end());
        job.play(done);
        EXPECT_TRUE(done.boxes.texts.empty()) << "every typed answer was asked for";
        const CheckedJob reopened = checked(done);
        EXPECT_TRUE(reopened.differences.isEmpty());
        // Compares with the window's own state, not with the stored figures, so an error made
        // equally in storing and comparing would still show.
        EXPECT_EQ(reopened.recomputed, shownResults(done.session.state()));

        // Another machine, with other settings and a calculation of its own on screen.
        JobBench other(80, 13.0);
        other.session.selection().chooseMenuEntry(u"Prost. plan/GUP");
        // The count before adopting is subtracted because selecting the service above has already
        // caused derivations.
        const int derivedBefore = StateEditor::derivations(other.session);
        // An empty string is success; a failure would come back as a sentence.
        ASSERT_EQ(other.document.adopt(reopened, u"posao.vesk"_s), QString());
        // The replay is one action: its window is derived once, after the last step.
        EXPECT_EQ(StateEditor::derivations(other.session) - derivedBefore, 1);
        // Holds only if the file's hour price and tax rate replaced the 80 and 13 this bench
        // started with.
        EXPECT_EQ(other.session.window(), done.session.window());
        // The adopted actions replace those recorded here, so the earlier choice of another
        // service must not be among them.
        EXPECT_EQ(other.document.job().actions, done.document.job().actions);
        EXPECT_FALSE(other.document.modified());
    }
}

TEST(JobFile, EditedStoredFiguresAreShownBesideTheRecomputedOnes) {
    JobBench done;
    jobs().front().play(done);
    done.boxes.texts = {u"10"_s};
    JobFile job = done.document.job();
    const QString amount = shownResults(done.session.state()).figures.last().second;
    // Changes only the copy taken from the document; the bench keeps the true amount for
    // comparison.
    job.results.figures.last().second = u"1,00"_s;

    const JobCheck check = checkJob(writeJob(job), u"1.0.0"_s);
    // A stored figure that disagrees does not stop the file from opening; it is only listed.
    ASSERT_TRUE(check.checked);
    ASSERT_EQ(check.checked->differences.size(), 1);
    const FigureDifference& shown = check.checked->differences.front();
    EXPECT_EQ(shown.label, u"Odabrani iznos"_s);
    EXPECT_EQ(shown.stored, u"1,00"_s);
    EXPECT_EQ(shown.recomputed, amount);
}

// Gives the bytes of a small valid job after a change to its JSON root. Its actions have fixed
// places that the tests rely on: 0 is the service, 1 the typed value and 2 the category. Adding a
// step or changing their order here would redirect those edits.
QByteArray withRoot(const std::function<void(QJsonObject&)>& edit) {
    JobBench done;
    done.session.selection().chooseMenuEntry(u"Arhitekti/Projekti zgrada");
    done.session.input().editInput(u"2500000"_s);
    done.session.options().categoryClicked(Category::III);
    QJsonObject root = QJsonDocument::fromJson(writeJob(done.document.job())).object();
    edit(root);
    return QJsonDocument(root).toJson();
}

TEST(JobFile, FilesThatCannotBeOpenedSaySo) {
    struct Case {
        const char* name;
        QByteArray bytes;
        const char* said;
    };
    static constexpr const char* kDamaged = "Datoteka je oštećena ili nije spremljeni izračun.";
    // Replaces the action at a zero-based index, while the sentences count from one: index 2 is
    // reported as "3. u datoteci". The array taken from the object is a copy, so it has to be
    // inserted again to have an effect.
    const auto action = [](const QJsonObject& root, int i, const QJsonObject& replacement) {
        QJsonObject edited = root;
        QJsonArray actions = edited.value(u"radnje"_s).toArray();
        actions.replace(i, replacement);
        edited.insert(u"radnje"_s, actions);
        return edited;
    };
    const std::vector<Case> cases{
        {"cut short", withRoot([](QJsonObject&) {}).left(40), kDamaged},
        {"not JSON", "\xff\xfe garbage", kDamaged},
        {"another program's JSON", R"({"format": "drugo", "shema": 1})",
         "Datoteka nije spremljeni izračun programa Vesk."},
        {"a newer schema", withRoot([](QJsonObject& r) { r.insert(u"shema"_s, kJobSchema + 1); }),
         "Izračun je spremila novija inačica programa (1.0.0). Za otvaranje je potrebna novija "
         "inačica programa."},
        {"a service no longer offered", withRoot([&action](QJsonObject& r) {
             // The service name is well formed but not offered, and gets a sentence of its own
             // instead of the one for bad values.
             r = action(r, 0,
                        {{u"radnja"_s, u"service"_s},
                         {u"vrijednosti"_s, QJsonArray{u"Arhitekti/Zvjezdarnice"_s}}});
         }),
         "Usluga „Arhitekti/Zvjezdarnice” ne postoji u ovoj inačici programa."},
        {"an unknown action", withRoot([&action](QJsonObject& r) {
             r = action(r, 1, {{u"radnja"_s, u"levitate"_s}});
         }),
         "Radnja „levitate” (2. u datoteci) ne postoji u ovoj inačici programa."},
        {"an action named like a placeholder", withRoot([&action](QJsonObject& r) {
             // The name looks like a marker of QString::arg and must appear as written; filling
             // the sentence in successive steps could put the position number in its place.
             r = action(r, 1, {{u"radnja"_s, u"%1"_s}});
         }),
         "Radnja „%1” (2. u datoteci) ne postoji u ovoj inačici programa."},
        {"a placeholder's name with bad values", withRoot([&action](QJsonObject& r) {
             // The same bad category as in the next case, one place earlier: the number in the
             // sentence must follow the position in the file.
             r = action(r, 1, {{u"radnja"_s, u"category"_s}, {u"vrijednosti"_s, QJsonArray{9}}});
         }),
         "Radnja „category” (2. u datoteci) ima neispravne vrijednosti."},
        {"a category out of range", withRoot([&action](QJsonObject& r) {
             r = action(r, 2, {{u"radnja"_s, u"category"_s}, {u"vrijednosti"_s, QJsonArray{9}}});
         }),
         "Radnja „category” (3. u datoteci) ima neispravne vrijednosti."},
        {"an answer for a box that is not asked", withRoot([&action](QJsonObject& r) {
             // A stored answer must be used up by the action it belongs to. Choosing a category
             // asks nothing, so the leftover "5" is an error and is not ignored.
             r = action(r, 2,
                        {{u"radnja"_s, u"category"_s},
                         {u"vrijednosti"_s, QJsonArray{2}},
                         {u"odgovori"_s, QJsonArray{QJsonObject{{u"tekst"_s, u"5"_s}}}}});
         }),
         "Program tijekom ponavljanja nije postavio sva pitanja spremljena u datoteci. (radnja "
         "„category”, 3. u datoteci)"},
        {"an hour price out of range", withRoot([](QJsonObject& r) {
             // Zero is already outside the range for an hour price. The nested settings object is
             // a copy as well and must be put back.
             QJsonObject settings = r.value(u"postavke"_s).toObject();
             settings.insert(u"satnica"_s, 0);
             r.insert(u"postavke"_s, settings);
         }),
         "Datoteka sadrži neispravan broj."},
        {"an unknown working currency", withRoot([](QJsonObject& r) {
             QJsonObject settings = r.value(u"postavke"_s).toObject();
             settings.insert(u"valuta"_s, u"USD"_s);
             r.insert(u"postavke"_s, settings);
         }),
         "Datoteka sadrži neispravne postavke."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const JobCheck check = checkJob(c.bytes, u"1.0.0"_s);
        EXPECT_FALSE(check.checked);
        // The whole sentence must match, so a change of wording in the program has to be made here
        // too.
        EXPECT_EQ(check.error, QString::fromUtf8(c.said));
    }
}

// The box's text is recorded as it shows; a file of an earlier version recorded the text as it
// was typed, a point not yet regrouped, and replays to the same value.
TEST(JobFile, TheValueBoxRecordsItsShownTextAndReplaysTypedText) {
    JobBench done;
    done.session.selection().chooseMenuEntry(u"Arhitekti/Projekti zgrada");
    done.session.input().editInput(u"1.500"_s);
    // A digit added to "1.500" makes 15000, which the box regroups as "15.000"; Backspace then
    // leaves "15.00", which is 1500 again and is shown as "1.500". That last form is what the
    // recorder must hold.
    done.session.input().editInput(u"1.5000"_s);
    done.session.input().editInput(u"15.00"_s); // Backspace
    EXPECT_EQ(done.session.state().budgetValue, 1500.0);
    EXPECT_EQ(done.document.job().actions.last().arguments, QJsonArray{u"1.500"_s});
    for (const char* typed : {"2.500.00", "2.500.0000"}) {
        const QByteArray bytes = withRoot([typed](QJsonObject& r) {
            QJsonArray actions = r.value(u"radnje"_s).toArray();
            // Index 1 is the typed value in the job that withRoot builds.
            actions.replace(1,
                            QJsonObject{{u"radnja"_s, u"input"_s},
                                        {u"vrijednosti"_s, QJsonArray{QString::fromUtf8(typed)}}});
            r.insert(u"radnje"_s, actions);
        });
        const JobCheck check = checkJob(bytes, u"1.0.0"_s);
        ASSERT_TRUE(check.checked) << check.error.toStdString();
        // Points only group digits, so "2.500.00" must give 250000 and "2.500.0000" must give
        // 25000000.
        EXPECT_EQ(check.checked->state.budgetValue,
                  QString::fromUtf8(typed).remove(u'.').toDouble());
    }
}

// A file of an earlier version holds every Enter pressed; those that changed nothing replay
// to nothing.
TEST(JobFile, EnterPressesThatChangedNothingStillReplay) {
    // The presses are added after a finished calculation while the stored results stay as they
    // were, so an empty list of differences shows that they changed no figure.
    const QByteArray bytes = withRoot([](QJsonObject& r) {
        QJsonArray actions = r.value(u"radnje"_s).toArray();
        for (int press = 0; press < 3; ++press) {
            actions.append(QJsonObject{{u"radnja"_s, u"enter"_s}});
        }
        r.insert(u"radnje"_s, actions);
    });
    const JobCheck check = checkJob(bytes, u"1.0.0"_s);
    ASSERT_TRUE(check.checked) << check.error.toStdString();
    EXPECT_TRUE(check.checked->differences.isEmpty());
}

// The names the recorder writes are the names the replay reads: every action is known by its
// name, whatever its values.
TEST(JobFile, TheReplayKnowsEveryActionTheRecorderNames) {
    // Relies on the actions being numbered from zero without gaps and on PhaseNs being the last;
    // one added after it would not be tested until this bound is moved.
    for (int i = 0; i <= static_cast<int>(RecordedAction::PhaseNs); ++i) {
        const auto action = static_cast<RecordedAction>(i);
        const QString name = actionName(action);
        SCOPED_TRACE(name.toStdString());
        ASSERT_FALSE(name.isEmpty());
        EXPECT_EQ(recordedActionNamed(name), action);
        const QByteArray bytes = withRoot([&name](QJsonObject& r) {
            // The value -1 need not suit the action, so the check may well fail for another
            // reason. Only the sentence saying that the action does not exist is ruled out below.
            r.insert(u"radnje"_s, QJsonArray{QJsonObject{{u"radnja"_s, name},
                                                         {u"vrijednosti"_s, QJsonArray{-1}}}});
        });
        EXPECT_FALSE(checkJob(bytes, u"1.0.0"_s).error.contains(u"ne postoji"_s));
    }
    // Names are matched with their case: "service" is known, "Service" is not.
    EXPECT_FALSE(recordedActionNamed(u"Service"));
}

TEST(JobFile, ABoxWithoutAnAnswerStopsTheReplay) {
    JobBench done;
    done.boxes.texts = {u"150,5"_s};
    done.session.selection().chooseMenuEntry(u"Arhitekti/Projekti zgrada");
    done.commands.prices().setOneOffHourPrice();
    JobFile job = done.document.job();
    // Makes sure the box was asked and its answer recorded; otherwise clearing the answers would
    // change nothing.
    ASSERT_FALSE(job.actions.last().answers.isEmpty());
    job.actions.last().answers.clear();
    const JobCheck check = checkJob(writeJob(job), u"1.0.0"_s);
    EXPECT_FALSE(check.checked);
    // A missing answer is not taken as a cancelled box: the replay stops and names the action that
    // asked.
    EXPECT_EQ(check.error, u"Program je tijekom ponavljanja postavio pitanje na koje datoteka nema "
                           u"odgovor. (radnja „oneOffHourPrice”, 2. u datoteci)"_s);
}

// A one-off price above the limit is refused on replay as in the window: the window's file
// replays to the refusal, and a file edited to such a price stops at the box it never answered.
TEST(JobFile, AOneOffPriceAboveTheLimitIsRefusedOnReplay) {
    const auto priced = [](const QString& answer) {
        // Kept on the heap because the bench's members hold references to one another, so the
        // bench must stay at one address while it is handed to the caller.
        auto bench = std::make_unique<JobBench>();
        bench->boxes.texts = {answer};
        bench->session.selection().chooseMenuEntry(u"Arhitekti/Projekti zgrada");
        bench->session.input().editInput(u"1000000"_s);
        bench->session.options().categoryClicked(Category::III);
        pressButton(*bench, ToolbarButton::Middle);
        bench->commands.prices().setOneOffHourPrice();
        return bench;
    };
    const auto refused = priced(u"99999999999999999999"_s);
    // The refused price leaves the bench's starting hour price of 100 in force, and the replay
    // must end at the same value.
    EXPECT_EQ(refused->session.state().hourPrice, 100.0);
    const CheckedJob replayed = checked(*refused);
    EXPECT_EQ(replayed.state.hourPrice, 100.0);
    EXPECT_TRUE(replayed.differences.isEmpty());

    // The accepted price of 150,5 gives a file whose answers fit that course; only the typed text
    // is then changed.
    JobFile edited = priced(u"150,5"_s)->document.job();
    ASSERT_TRUE(edited.actions.last().answers.first().text);
    edited.actions.last().answers.first().text = u"99999999999999999999"_s;
    const JobCheck check = checkJob(writeJob(edited), u"1.0.0"_s);
    EXPECT_FALSE(check.checked);
    EXPECT_TRUE(check.error.contains(u"oneOffHourPrice"_s)) << check.error.toStdString();
}

TEST(JobFile, SavingWritesTheFileAndTheMarkFollowsChanges) {
    QTemporaryDir folder;
    const QString path = folder.filePath(u"posao.vesk"_s);
    JobBench done;
    done.session.selection().chooseMenuEntry(u"Arhitekti/Projekti zgrada");
    done.session.nameBox().edited(u"Prvi"_s);
    EXPECT_FALSE(done.document.modified()) << "a calculation never saved has no mark";
    ASSERT_EQ(done.document.save(path), QString());
    EXPECT_EQ(done.document.path(), path);
    EXPECT_FALSE(done.document.modified());

    done.session.nameBox().edited(u"Drugi"_s);
    EXPECT_TRUE(done.document.modified());
    // The mark depends on what the calculation now holds compared with what was saved, not on
    // whether something was edited since.
    done.session.nameBox().edited(u"Prvi"_s);
    EXPECT_FALSE(done.document.modified()) << "typing the name back undoes the change";

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const JobReading reading = readJob(file.readAll());
    ASSERT_TRUE(reading.job);
    // What is on disk reads back equal to the live job, with nothing lost in writing.
    EXPECT_EQ(*reading.job, done.document.job());
    EXPECT_NE(done.document.save(folder.path()), QString()) << "a folder is not replaced";
}

// Two windows on one file: each knows the file as it opened or saved it, and sees that the
// other wrote over it since.
TEST(JobFile, ASaveFromAnotherWindowIsSeenBeforeWritingOverIt) {
    QTemporaryDir folder;
    const QString path = folder.filePath(u"zajednicki.vesk"_s);
    JobBench first;
    first.session.selection().chooseMenuEntry(u"Arhitekti/Projekti zgrada");
    ASSERT_EQ(first.document.save(path), QString());
    EXPECT_FALSE(first.document.fileChangedElsewhere());

    JobBench second;
    const FileContent read = readJobFile(path);
    const JobCheck check = checkJob(read.bytes, u"1.0.0"_s);
    ASSERT_TRUE(check.checked);
    // The identity comes from the same bytes that were checked, which gives this document its
    // point of comparison for later writes by the other one.
    ASSERT_EQ(second.document.adopt(*check.checked, path, identityOf(path, read.bytes)), QString());
    EXPECT_FALSE(second.document.fileChangedElsewhere());

    // The new name makes the saved bytes differ from those the second document read.
    first.session.nameBox().edited(u"Prvi"_s);
    ASSERT_EQ(first.document.save(path), QString());
    EXPECT_TRUE(second.document.fileChangedElsewhere());
    EXPECT_FALSE(first.document.fileChangedElsewhere()) << "its own save";

    second.session.nameBox().edited(u"Drugi"_s);
    // Saving is not blocked by the other's change; it writes over it and takes the new file as its
    // own, so the roles of the two documents are now reversed.
    ASSERT_EQ(second.document.save(path), QString());
    EXPECT_FALSE(second.document.fileChangedElsewhere());
    EXPECT_TRUE(first.document.fileChangedElsewhere());

    // The first document would still report a change if the file were there; once it is gone,
    // there is nothing that a save could overwrite.
    QFile::remove(path);
    EXPECT_FALSE(first.document.fileChangedElsewhere()) << "nothing left to lose";
}

} // namespace
} // namespace vesk::testing_support
