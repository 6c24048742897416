// The local promotion server (scripts/promo-server) started for one test on 127.0.0.1 and a
// free port, with scripted answers by path, and the engine's web requests going over real
// HTTP through the desktop's libcurl services.
#pragma once

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "frontends/common/DesktopServices.h"

extern char** environ;

namespace gametest {

class PromoServer {
  public:
    // routes: scripted answers by path (see scripts/promo-server); null for the demo feed.
    explicit PromoServer(const nlohmann::json& routes = nullptr) {
        std::vector<std::string> args{
            "python3", std::string(PLAY_ASSETS) + "/../scripts/promo-server", "--port", "0"};
        if (!routes.is_null()) {
            routesFile_ = std::filesystem::temp_directory_path() /
                          ("promo-routes-" + std::to_string(getpid()) + "-" +
                           std::to_string(++serial()) + ".json");
            std::ofstream(routesFile_) << routes.dump();
            args.insert(args.end(), {"--routes", routesFile_.string()});
        }
        int out[2];
        if (pipe(out) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], 1);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        const int failed = posix_spawnp(&pid_, "python3", &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(out[1]);
        if (failed != 0) {
            pid_ = 0;
            close(out[0]);
            return;
        }
        // The server's first line names its address.
        FILE* f = fdopen(out[0], "r");
        char line[256] = {};
        if (f && std::fgets(line, sizeof line, f)) {
            std::string s(line);
            const auto at = s.find("http://");
            if (at != std::string::npos) base_ = s.substr(at, s.find_last_not_of("\r\n") - at + 1);
        }
        if (f) std::fclose(f);
    }
    ~PromoServer() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            int status = 0;
            waitpid(pid_, &status, 0);
        }
        if (!routesFile_.empty()) std::filesystem::remove(routesFile_);
    }
    PromoServer(const PromoServer&) = delete;
    PromoServer& operator=(const PromoServer&) = delete;

    bool up() const { return !base_.empty(); }
    // "http://127.0.0.1:PORT"
    const std::string& base() const { return base_; }
    std::string url(const std::string& path) const { return base_ + path; }

  private:
    static int& serial() {
        static int n = 0;
        return n;
    }
    pid_t pid_ = 0;
    std::string base_;
    std::filesystem::path routesFile_;
};

// The engine with the desktop services. Game time stands still while a transfer is on the way
// (frames of no time poll the network, waiting for it without sleeping), so what happens in a
// stretch of game time does not depend on how fast this machine answers.
class HttpEngine {
  public:
    eng::Engine engine{eng::EngineConfig::quiet()};
    front::DesktopServices* services = nullptr;

    explicit HttpEngine(front::DesktopServicesConfig config = stillLauncher()) {
        auto s = std::make_unique<front::DesktopServices>(engine.log(), std::move(config));
        services = s.get();
        engine.setPlatform(std::move(s));
        engine.setScreen({1920, 1080});
    }
    // A launcher that opens nothing (the address is only an argument of `true`), and transfer
    // timeouts far longer than any answer of the local server takes, even on a loaded machine.
    static front::DesktopServicesConfig stillLauncher() {
        front::DesktopServicesConfig c;
        c.launcher = {"true"};
        c.connectTimeoutMs = 20000;
        c.timeoutMs = 20000;
        return c;
    }
    // One frame of `step` seconds; frames of no time first, while transfers or launched
    // programs are on the way (at most about a minute of real time).
    void frame(double step = 1.0 / 60) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while ((services->requestsInFlight() > 0 || services->launchesRunning() > 0) &&
               std::chrono::steady_clock::now() < deadline) {
            if (services->requestsInFlight() > 0)
                services->waitForNetwork(20);
            else
                std::this_thread::yield();
            engine.step(0);
        }
        engine.step(step);
    }
    // Frames until `done` or `seconds` of game time have run; false on the time running out.
    template <typename Done>
    bool until(Done done, double seconds, double step = 1.0 / 60) {
        for (int i = 0; i < static_cast<int>(seconds / step + 0.5); ++i) {
            if (done()) return true;
            frame(step);
        }
        return done();
    }
    // A GET over the same services, waited for: for the server's /stats.
    nlohmann::json getJson(const std::string& url) {
        std::string body;
        bool got = false;
        services->getText(url, {}, [&](const eng::WebText& a) { body = a.text, got = true; });
        for (int i = 0; i < 500 && !got; ++i) {
            services->waitForNetwork(20);
            services->poll();
        }
        return nlohmann::json::parse(body, nullptr, false);
    }
};

}  // namespace gametest
