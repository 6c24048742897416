// game-sim: plays a scene headless from a script and writes what came of it.
#include <cstdio>
#include <fstream>

#include "engine/data/JsonText.h"
#include "frontends/sim/Simulation.h"

namespace {

bool writeFile(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    auto cl = front::sim::parseCommandLine(argc, argv, error);
    if (!cl) {
        std::fprintf(stderr, "game-sim: %s\n%s", error.c_str(), front::sim::kUsage);
        return 2;
    }
    if (cl->help) {
        std::fputs(front::sim::kUsage, stdout);
        return 0;
    }
    cl->options.echoLog = cl->logFile.empty();
    front::sim::SimulationResult r = front::sim::runSimulation(cl->options);

    int code = 0;
    if (!cl->logFile.empty()) {
        std::string text;
        for (const auto& line : r.numberedLog) text += line.numbered() + "\n";
        if (!writeFile(cl->logFile, text)) {
            std::fprintf(stderr, "game-sim: cannot write %s\n", cl->logFile.c_str());
            code = 1;
        }
    }
    // The script's own dumps first: they are what explains a run that stopped half way.
    for (const auto& d : r.dumps)
        if (!writeFile(d.file, eng::formatJson(d.dump) + "\n")) {
            std::fprintf(stderr, "game-sim: %s:%d: cannot write %s\n",
                         cl->options.inputScript.c_str(), d.line, d.file.c_str());
            code = 1;
        }
    if (r.exitCode != 0) {
        std::fprintf(stderr, "game-sim: %s\n", r.error.c_str());
        return r.exitCode;
    }
    if (code != 0) return code;
    if (!cl->dumpFile.empty() && !writeFile(cl->dumpFile, eng::formatJson(r.dump) + "\n")) {
        std::fprintf(stderr, "game-sim: cannot write %s\n", cl->dumpFile.c_str());
        return 1;
    }
    std::printf("game-sim: %s ran %ld frames\n", cl->options.scene.c_str(), r.framesRun);
    return 0;
}
