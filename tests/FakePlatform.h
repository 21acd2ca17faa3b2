#pragma once

#include "Platform.h"
#include "PuzzleChecks.h"
#include "Verdict.h"

#include <functional>
#include <random>
#include <string>
#include <utility>
#include <vector>

// A Platform for tests: records every call as a short event string ("repaint 1",
// "repaint", "busy on", "busy off", "randomize", "random 8") and, as the
// window's clock would, the pauses and verdicts that DrivenPuzzle plays through
// ("pause 500", "message <verdict's name>"); draws from a seeded generator, and can run
// a hook inside repaint() or at a verdict.
class FakePlatform : public Platform
{
public:
    explicit FakePlatform(unsigned seed = 1) : m_rng(seed) { }

    const std::vector<std::string> &calls() const { return m_calls; }
    void clear()
    {
        m_calls.clear();
        m_messages.clear();
    }
    const std::vector<std::string> &messages() const { return m_messages; }
    void seed(unsigned s) { m_rng.seed(s); }

    // Hooks run on every call; a hook may replace or clear itself.
    void setOnRepaint(std::function<void()> hook) { m_onRepaint = std::move(hook); }
    void setOnMessage(std::function<void(const std::string &)> hook)
    {
        m_onMessage = std::move(hook);
    }
    // Recording can be switched off for long loops.
    void setRecording(bool on) { m_recording = on; }

    void repaintPlayerRow(int row) override { record("repaint " + std::to_string(row)); }
    void repaint() override
    {
        record("repaint");
        if (auto hook = m_onRepaint)
            hook();
    }
    void setBusyCursor(bool busy) override { record(busy ? "busy on" : "busy off"); }
    void pause(int ms) { record("pause " + std::to_string(ms)); }
    void showMessage(const Verdict &verdict)
    {
        const std::string text = verdictName(verdict);
        record("message " + text);
        m_messages.push_back(text);
        if (auto hook = m_onMessage)
            hook(text);
    }
    void randomize() override { record("randomize"); }
    int random(int n) override
    {
        record("random " + std::to_string(n));
        return std::uniform_int_distribution<int>(0, n - 1)(m_rng);
    }

private:
    void record(std::string call)
    {
        if (m_recording)
            m_calls.push_back(std::move(call));
    }

    std::mt19937 m_rng;
    std::vector<std::string> m_calls;
    std::vector<std::string> m_messages;
    std::function<void()> m_onRepaint;
    std::function<void(const std::string &)> m_onMessage;
    bool m_recording = true;
};
