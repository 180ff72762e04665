/*
 * Loads JSON template files from a temporary folder and checks both the objects built from them
 * and the errors reported for bad ones. Component types registered here supply the loaders that
 * pull fields out of each file, so a file is checked by running the same reads that later fill an
 * instance. Files enter a library singly, as a whole folder at once, or through an index that puts
 * off reading until a template is asked for. A file with a problem yields errors naming the file
 * and field, and no template.
 */
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/templates/ComponentRegistration.h"
#include "platform/templates/FieldReader.h"
#include "platform/templates/TemplateLibrary.h"
#include "support/TempFolder.h"

namespace holdout {
namespace {

// Its defaults stand for fields a record leaves out.
struct Level {
    int cost = 0;
    float fireRate = 0;
};

// Reads one of each kind of field the reader offers, and a list of records.
struct Turret : Component {
    int damage = 0;
    float speed = 0;
    bool homing = false;
    std::string sound;
    Vec2 offset;
    std::vector<int> sprites;
    std::vector<Level> levels;
};

// Require reports a missing field as an error, while Read leaves the member at its default. A
// turret without damage is therefore refused, but one without speed loads with 0.
const ComponentRegistration<Turret> turretKind("TestTurret", [](Turret& t, FieldReader& f) {
    f.Require("damage", t.damage);
    f.Read("speed", t.speed);
    f.Read("homing", t.homing);
    f.Read("sound", t.sound);
    f.Read("offset", t.offset);
    f.Read("sprites", t.sprites);
    // The inner function runs once per record, with a reader that sees only that record. Level is
    // made anew each time, so { "cost": 150 } gets a fireRate of 0 and not the 0.5 of the record
    // before it.
    f.ReadRecords("levels", [&t](FieldReader& r) {
        Level level;
        r.Require("cost", level.cost);
        r.Read("fireRate", level.fireRate);
        t.levels.push_back(level);
    });
});

struct TemplateFiles : ::testing::Test {
    testing::TempFolder folder;
    // GoogleTest builds a new fixture for each test, so no template name carries over from one
    // test to another.
    TemplateLibrary library;
    void SetUp() override { Log::SetEchoToStderr(false); }
    // TearDown runs even when an ASSERT ends the test early, so the echo is back on for whatever
    // runs next.
    void TearDown() override { Log::SetEchoToStderr(true); }
};

TEST_F(TemplateFiles, ReadsEveryFieldKindAndNestedRecords) {
    std::string file = folder.Write("Tower.json", R"({
      "components": [ { "type": "TestTurret", "damage": 8, "speed": 2.5, "homing": true, "sound": "shot",
                        "offset": [1, -2], "sprites": [0, 6, 12],
                        "levels": [ { "cost": 100, "fireRate": 0.5 }, { "cost": 150 } ] } ]
    })");
    ASSERT_TRUE(library.LoadFile(file).empty());
    const Template* t = library.Find("Tower");
    ASSERT_NE(t, nullptr);
    // Instances are built into a scene, so an engine with one loaded scene is needed even though
    // no frame is run.
    Engine engine;
    engine.scenes().Register({"Test", 0, {}});
    engine.scenes().LoadSceneNow("Test");
    for (int instance = 0; instance < 2; ++instance) {  // the second is built from the first's reads
        const Turret& turret = *t->Instantiate(*engine.scenes().activeScene(), {}, 0).GetComponent<Turret>();
        EXPECT_EQ(turret.damage, 8);
        EXPECT_EQ(turret.speed, 2.5f);
        EXPECT_TRUE(turret.homing);
        EXPECT_EQ(turret.sound, "shot");
        EXPECT_EQ(turret.offset, Vec2(1, -2));
        EXPECT_EQ(turret.sprites, (std::vector<int>{0, 6, 12}));
        // Two for the second instance as well: the loader appends to the list, so building on top
        // of earlier records would give four.
        ASSERT_EQ(turret.levels.size(), 2u);
        EXPECT_EQ(turret.levels[1].cost, 150);
    }
}

// A loader whose reads depend on the running game asks for other fields on a later build than
// on the first; each instance still gets the file's values.
bool gBountyReadsBonus = false;
struct ReadOrderBounty : Component {
    int bonus = 0;
    int value = 0;
    std::string name;
};
const ComponentRegistration<ReadOrderBounty> readOrderBountyKind("TestBounty", [](ReadOrderBounty& b, FieldReader& f) {
    // Bonus is read first, so skipping it shifts the place of every read after it. An instance
    // filled by the order of earlier reads, and not by field name, would get 3 for value.
    if (gBountyReadsBonus) f.Read("bonus", b.bonus);
    f.Read("value", b.value);
    f.Read("name", b.name);
});

TEST_F(TemplateFiles, InstancesGetTheFilesValuesWhenLoadersReadOtherFieldsLater) {
    std::string file = folder.Write("Coin.json", R"({"components": [{"type": "TestBounty", "bonus": 3, "value": 7, "name": "gold"}]})");
    gBountyReadsBonus = true;  // the check reads every field, so no field is unknown
    ASSERT_TRUE(library.LoadFile(file).empty());
    Engine engine;
    engine.scenes().Register({"Test", 0, {}});
    engine.scenes().LoadSceneNow("Test");
    // The order covers dropping the read, bringing it back, and repeating the same reads twice in
    // a row.
    for (bool readsBonus : {true, false, true, true}) {
        gBountyReadsBonus = readsBonus;
        const ReadOrderBounty& b = *library.Find("Coin")->Instantiate(*engine.scenes().activeScene(), {}, 0).GetComponent<ReadOrderBounty>();
        // A field that is not asked for keeps the member's default of 0, although the file says 3.
        EXPECT_EQ(b.bonus, readsBonus ? 3 : 0);
        EXPECT_EQ(b.value, 7);
        EXPECT_EQ(b.name, "gold");
    }
    // The flag is a global that outlives the test, so it goes back to its initial value.
    gBountyReadsBonus = false;
}

TEST_F(TemplateFiles, ProblemsNameTheFileAndTheField) {
    struct Case {
        const char* json;
        const char* field;
        const char* problem;  // a part of the message
    };
    // The field is a path from the root of the file, with list positions counted from 0: a fault
    // in the second level of the first component reads components[0].levels[1]. It is empty in the
    // last two cases, where the text as a whole is unusable and no field can be named.
    const Case cases[] = {
        {R"({"components": [{"type": "Laser"}]})", "components[0].type", "unknown component type 'Laser'"},
        {R"({"components": [{"damage": 1}]})", "components[0].type", "missing"},
        {R"({"components": [{"type": "TestTurret"}]})", "components[0].damage", "missing"},
        {R"({"components": [{"type": "TestTurret", "damage": "high"}]})", "components[0].damage",
         "must be a whole number, not \"high\""},
        {R"({"components": [{"type": "TestTurret", "damage": 1, "sped": 3}]})", "components[0].sped", "unknown field"},
        {R"({"components": [{"type": "TestTurret", "damage": 1, "offset": [1]}]})", "components[0].offset",
         "must be [x, y]"},
        {R"({"components": [{"type": "TestTurret", "damage": 1, "levels": [{"cost": 1}, {"fireRate": 2}]}]})",
         "components[0].levels[1].cost", "missing"},
        {R"({"children": [{"components": []}]})", "children[0].name", "missing"},
        {R"({"children": [{"name": "Bar", "children": [{"name": "Fill", "components": [{"type": "TestTurret", "damage": 2.5}]}]}]})",
         "children[0].children[0].components[0].damage", "must be a whole number"},
        {R"({"scale": "big"})", "scale", "must be [x, y]"},
        {R"({"components": {"type": "TestTurret"}})", "components", "must be a list"},
        {R"({"colour": "red"})", "colour", "unknown field"},
        {R"({"tag": "Enemy",})", "", "is not valid JSON"},
        {R"([1, 2])", "", "must hold one JSON object"},
    };
    for (const Case& c : cases) {
        // Each case rewrites the same Bad.json, so it gets its own library and the name is never
        // already taken.
        TemplateLibrary fresh;
        std::string file = folder.Write("Bad.json", c.json);
        std::vector<DataError> errors = fresh.LoadFile(file);
        // One fault must give one error, and the assert keeps errors[0] below from reading an
        // empty list.
        ASSERT_EQ(errors.size(), 1u) << c.json;
        EXPECT_EQ(errors[0].file, file) << c.json;
        EXPECT_EQ(errors[0].field, c.field) << c.json;
        EXPECT_NE(errors[0].problem.find(c.problem), std::string::npos) << errors[0].Describe();
        EXPECT_EQ(fresh.Find("Bad"), nullptr) << c.json;
    }
}

TEST_F(TemplateFiles, FolderKeepsGoodFilesAndReportsEveryProblem) {
    folder.Write("Good.json", R"({"tag": "Enemy"})");
    folder.Write("enemies/Boss.json", R"({"components": [{"type": "TestTurret", "damage": 1, "speed": "fast"}]})");
    // Same file name in another folder: names come from the file name without its folder, so the
    // two files compete for Good.
    folder.Write("other/Good.json", R"({})");
    folder.Write("notes.txt", "not a template");
    std::vector<DataError> errors = library.LoadDirectory(folder.path());
    // Boss's bad speed and the second Good make two. A third would mean that notes.txt had been
    // treated as a template.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0].field, "components[0].speed");
    EXPECT_NE(errors[1].problem.find("template name 'Good' is taken by"), std::string::npos) << errors[1].Describe();
    EXPECT_EQ(library.size(), 1u);
    // The tag tells which Good was kept, since the one under other has none.
    EXPECT_EQ(library.Find("Good")->root().tag, "Enemy");
}

// A game start only notes the files: each is read when first asked for, and a bad one is
// reported then, naming its file and field, once; LoadRest reads what was never asked for.
TEST_F(TemplateFiles, IndexedFolderReadsEachFileWhenFirstAskedFor) {
    folder.Write("Good.json", R"({"tag": "Enemy"})");
    std::string boss = folder.Write("enemies/Boss.json", R"({"components": [{"type": "TestTurret", "damage": 1, "speed": "fast"}]})");
    std::string minion = folder.Write("enemies/Minion.json", R"({"scale": "big"})");
    folder.Write("other/Good.json", R"({})");
    // A name clash can be seen from the file names alone, so it is reported at once; the faults
    // inside Boss and Minion are not found yet.
    std::vector<DataError> errors = library.IndexDirectory(folder.path());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].problem.find("template name 'Good' is taken by"), std::string::npos) << errors[0].Describe();
    // Counts templates that have been read, not files noted, so it is still 0.
    EXPECT_EQ(library.size(), 0u);

    // Empties the recent log lines so that the count below covers only the two lookups of Boss.
    Log::ClearRing();
    EXPECT_EQ(library.Find("Boss"), nullptr);
    // The second lookup fails like the first but must not log the error again, hence one line in
    // total.
    EXPECT_EQ(library.Find("Boss"), nullptr);
    std::vector<LogLine> logged = Log::Recent(10);
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(logged[0].level, LogLevel::Error);
    // rfind with position 0 can match only at the very start, so this tests that the line begins
    // with the file and field.
    EXPECT_EQ(logged[0].text.rfind(boss + ": components[0].speed: ", 0), 0u) << logged[0].text;
    EXPECT_EQ(library.Find("Good")->root().tag, "Enemy");
    EXPECT_EQ(library.Find("Nope"), nullptr);

    // Only Minion's error comes back: Boss was already tried and reported, and Good is loaded.
    // Good therefore remains the only template counted.
    errors = library.LoadRest();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].file, minion);
    EXPECT_EQ(errors[0].field, "scale");
    EXPECT_EQ(library.size(), 1u);
}

TEST_F(TemplateFiles, MissingFileAndFolderAreReported) {
    // at(0) throws on an empty list, so an unreported problem fails the test and does not read
    // past the end.
    EXPECT_EQ(library.LoadFile(folder.path() + "/Nope.json").at(0).problem, "cannot be read");
    EXPECT_EQ(library.LoadDirectory(folder.path() + "/nope").at(0).problem, "is not a folder");
    EXPECT_EQ(library.IndexDirectory(folder.path() + "/nope").at(0).problem, "is not a folder");
}

TEST(DataErrorText, ReadsFileFieldProblem) {
    EXPECT_EQ((DataError{"a.json", "components[0].speed", "missing"}).Describe(), "a.json: components[0].speed: missing");
    // With an empty field, its separator is dropped too, leaving one colon and not two.
    EXPECT_EQ((DataError{"a.json", "", "cannot be read"}).Describe(), "a.json: cannot be read");
}

}  // namespace
}  // namespace holdout
