// Timings of the mansion game's costly paths: building the world, one command, saving and
// restoring, and rendering a long text on the terminal.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <stdexcept>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "FablewrightEngine/Engine.h"
#include "FablewrightEngine/GameContext.h"
#include "FablewrightEngine/GameEntities/PlayerActor.h"
#include "FablewrightEngine/GameState.h"
#include "FablewrightEngine/GameStateData.h"
#include "FablewrightEngine/Services/InMemoryTerminal.h"
#include "FablewrightEngine/Services/SaveFileService.h"
#include "FablewrightEngine/Services/StdInOutScreenService.h"
#include "WexleyMansion.Game/Actors/Maid.h"
#include "WexleyMansion.Game/Game.h"
#include "tests/playthrough/Walkthrough.h"

namespace {

namespace FW = FablewrightEngine;

const std::string SaveFile = "benchmark.sav";

// Every run of a benchmark sees the same game: the maid wanders by the generator.
constexpr unsigned Seed = 2019;

// The lines typed in one complete game, the waits for the maid included, and where in them the
// game is halfway.
struct Playthrough {
    std::vector<std::string> Inputs;
    std::size_t Halfway = 0;
};

Playthrough& ThePlaythrough()
{
    static Playthrough playthrough;
    return playthrough;
}

// A new game of the mansion on the real screen service over an in-memory terminal, as the
// program runs it, on a fresh context.
class Mansion {
public:
    Mansion()
    {
        FW::GameContext::Instance().ResetForTests();
        terminal.IsInputTerminal = false;
        terminal.IsOutputTerminal = false;
        engine = std::make_unique<FW::Engine>(game, screen, nullptr);
        Context().GameState->Random().seed(Seed);
        engine->StartNewGame(true);
        terminal.TakeOutput();
    }
    ~Mansion()
    {
        engine.reset();
        FW::GameContext::Instance().ResetForTests();
    }
    Mansion(const Mansion&) = delete;
    Mansion& operator=(const Mansion&) = delete;

    FW::GameContext& Context() const { return engine->Context(); }
    FW::GameState& State() const { return *engine->Context().GameState; }
    FW::Engine& Engine() const { return *engine; }
    FW::StdInOutScreenService& Screen() { return screen; }

    // Types the line; what the screen showed is dropped, so the record does not grow.
    void Type(const std::string& line)
    {
        engine->ProcessInput(line);
        terminal.TakeOutput();
    }
    void Discard() { terminal.TakeOutput(); }

private:
    FW::InMemoryTerminal terminal;
    FW::StdInOutScreenService screen{terminal};
    WexleyMansion::Game::Game game;
    std::unique_ptr<FW::Engine> engine;
};

// The whole world of a new game into a fresh game state; the state it replaces goes outside
// the timing.
void BM_BuildWorld(benchmark::State& state)
{
    Mansion mansion;
    FW::GameContext& context = mansion.Context();
    for (auto _ : state) {
        state.PauseTiming();
        context.GameState = std::make_unique<FW::GameState>(context);
        state.ResumeTiming();
        mansion.Engine().InitializeGame();
    }
}
BENCHMARK(BM_BuildWorld)->Unit(benchmark::kMicrosecond);

// One typed line after another, in the order of a whole game; when the game is over (or the
// inputs run out) a new one starts outside the timing.
void BM_Command(benchmark::State& state)
{
    const std::vector<std::string>& inputs = ThePlaythrough().Inputs;
    auto mansion = std::make_unique<Mansion>();
    std::size_t next = 0;
    for (auto _ : state) {
        if (next == inputs.size() || !mansion->Engine().IsEngineRunning) {
            state.PauseTiming();
            mansion.reset();
            mansion = std::make_unique<Mansion>();
            next = 0;
            state.ResumeTiming();
        }
        mansion->Type(inputs[next++]);
    }
    state.counters["inputs"] = static_cast<double>(inputs.size());
}
BENCHMARK(BM_Command)->Unit(benchmark::kMicrosecond);

// A game played halfway through, as the save and load commands see it.
std::unique_ptr<Mansion> MidGame()
{
    auto mansion = std::make_unique<Mansion>();
    const Playthrough& playthrough = ThePlaythrough();
    for (std::size_t i = 0; i < playthrough.Halfway; ++i) mansion->Type(playthrough.Inputs[i]);
    return mansion;
}

// What the save command does: the game's records as JSON, scrambled into the file, which is
// synced to the disk before it replaces an earlier save; the sync usually dominates.
void BM_SaveGame(benchmark::State& state)
{
    std::unique_ptr<Mansion> mansion = MidGame();
    for (auto _ : state)
        FW::SaveFileService::SaveData(SaveFile, mansion->Context().GameState->Save().ToJson());
    state.counters["bytes"] =
        static_cast<double>(mansion->Context().GameState->Save().ToJson().size());
}
BENCHMARK(BM_SaveGame)->Unit(benchmark::kMicrosecond);

// The part of saving that is the program's own: the records and their JSON, no file.
void BM_SaveGameRecords(benchmark::State& state)
{
    std::unique_ptr<Mansion> mansion = MidGame();
    for (auto _ : state) benchmark::DoNotOptimize(mansion->Context().GameState->Save().ToJson());
}
BENCHMARK(BM_SaveGameRecords)->Unit(benchmark::kMicrosecond);

// What the load command does: the file read and parsed, a new world built and the saved game
// put into it; the world it replaces goes outside the timing.
void BM_RestoreGame(benchmark::State& state)
{
    std::unique_ptr<Mansion> mansion = MidGame();
    FW::SaveFileService::SaveData(SaveFile, mansion->Context().GameState->Save().ToJson());
    for (auto _ : state) {
        mansion->Engine().RestoreGameState(
            FW::GameStateData::FromJson(FW::SaveFileService::LoadData(SaveFile)));
    }
}
BENCHMARK(BM_RestoreGame)->Unit(benchmark::kMicrosecond);

// A long text with paragraphs, headings, line breaks and colour tags, as the help and the
// introduction use them.
std::string LongText()
{
    std::string text;
    for (int i = 0; i < 20; ++i) {
        text += "# Chapter " + std::to_string(i + 1) + "\n";
        text +=
            "It is a rainy evening when you finally arrive at the mansion of the late\n"
            "{white}Lord Wexley.{} It took several bus changes and a long walk from the nearest\n"
            "stop along a muddy forest road to get here, for the lord lived in the middle\n"
            "of nowhere. Type {yellow}help{} or {yellow}look{} if you are lost, and remember\n"
            "that the {cyan}butler{} sees more than he says.\n"
            "$\n"
            "Ünïcödé wörds wrap like any others: naïve café façade piñata smörgåsbord.\n"
            "\n";
    }
    return text;
}

void BM_RenderLongText(benchmark::State& state)
{
    Mansion mansion;
    const std::string text = LongText();
    for (auto _ : state) {
        mansion.Screen().WriteLine(text);
        mansion.Discard();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_RenderLongText)->Unit(benchmark::kMicrosecond);

}  // namespace

// The walkthrough played once, to learn every line it types: how often "look" waits for the
// maid depends on the generator. The quiet moment nearest the middle is where the game is
// saved.
Playthrough Record(const std::string& file)
{
    using WexleyMansion::Playthrough::StepKind;
    Playthrough playthrough;
    std::vector<std::size_t> checkpoints;
    Mansion mansion;
    for (const WexleyMansion::Playthrough::Step& step :
         WexleyMansion::Playthrough::LoadWalkthrough(file)) {
        if (step.Kind == StepKind::Input) {
            mansion.Type(step.Text);
            playthrough.Inputs.push_back(step.Text);
        } else if (step.Kind == StepKind::MeetMaid) {
            const FW::GameState& state = mansion.State();
            for (int look = 0;
                 state.Find<WexleyMansion::Game::Maid>()->Location != state.Player->Location;
                 ++look) {
                if (look == 300) throw std::runtime_error("the maid never came by");
                mansion.Type("look");
                playthrough.Inputs.push_back("look");
            }
        } else if (step.Kind == StepKind::Checkpoint) {
            checkpoints.push_back(playthrough.Inputs.size());
        }
    }
    if (mansion.Engine().IsEngineRunning ||
        mansion.State().CurrentScore != mansion.State().MaxScore)
        throw std::runtime_error("the walkthrough does not finish the game with every point");
    const std::size_t middle = playthrough.Inputs.size() / 2;
    for (std::size_t at : checkpoints) {
        const auto distance = [middle](std::size_t i) {
            return i > middle ? i - middle : middle - i;
        };
        if (playthrough.Halfway == 0 || distance(at) < distance(playthrough.Halfway))
            playthrough.Halfway = at;
    }
    if (playthrough.Halfway == 0) playthrough.Halfway = middle;
    return playthrough;
}

// Usage: bench [walkthrough file] [benchmark options]; the file is the tests' complete
// playthrough unless named. Runs in a scratch directory, since saving writes files.
int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (argc > 2) {
        std::cerr << "usage: bench [walkthrough file] [--benchmark_...]\n";
        return 2;
    }
    try {
        ThePlaythrough() = Record(argc == 2 ? argv[1] : FW_WALKTHROUGH_FILE);
    } catch (const std::exception& error) {
        std::cerr << "bench: " << error.what() << "\n";
        return 2;
    }
    std::error_code error;
    const std::filesystem::path scratch =
        std::filesystem::temp_directory_path() / ("wexley-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(scratch, error);
    if (!error) std::filesystem::current_path(scratch, error);
    if (error) {
        std::cerr << "bench: no scratch directory: " << error.message() << "\n";
        return 2;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::filesystem::current_path(std::filesystem::temp_directory_path(), error);
    std::filesystem::remove_all(scratch, error);
    return 0;
}
