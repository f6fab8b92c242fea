// Plays seeded two-tank matches between computer levels (and an idle tank) and prints the win table:
//   ai_tournament [--matches N] [--seed N] [--minutes N] [--pickups NAME] [--pairing A-B] [--draws]
// Levels are "easy", "normal", "hard" and "idle". Seats swap every match; a match still running after
// the time limit counts as a draw.
//   ai_tournament --seats A,B[,C[,D]] [--within SECONDS] [--trace N] [--effect TEXT]... [--drop-in P@S [--tap S]]
//   [--matches N] [--seed N]
//   [--minutes N] [--pickups NAME]
// plays one line-up (seat order kept) and counts the matches that end within SECONDS of game time (180),
// with how each longer one stood at that moment; --trace N prints every tank every N updates;
// --effect "Regenerating armour!" switches a pickup's effect on from the start; --drop-in 3@5 hands player 3
// from the computer to an idle person after 5 s (the no-pad start, where someone presses player 3's key once);
// --tap S has that person press the fire key every S seconds. It also prints the wins per seat, how often each
// seat went out first, second, ..., how many mines each seat laid and set off itself, the share of each computer
// player's time spent after each tank, the longest the world stood still between turns, and how many of the
// matches differed (by the world they left; each seed should play its own). Win shares come with their 95 %
// Wilson score intervals.
//   ai_tournament --dodge N [--seed N]
// fires N single shots from 300 px at a computer player of each level standing in the open (from directions
// and at moments spread evenly) and prints the shares it survived and dodged, with their 95 % Wilson intervals.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "src/ai/ComputerPlayer.h"
#include "src/game/GamePlayState.h"
#include "src/game/MatchWorld.h"
#include "src/game/Mine.h"
#include "src/game/Tank.h"
#include "src/game/pickups/Pickup.h"
#include "tests/support/AiMatch.h"

namespace {
struct Pairing {
    const char* first;
    const char* second;
};

const char* levelName(AiSeat seat) {
    switch (seat) {
    case AiSeat::Easy: return "easy";
    case AiSeat::Normal: return "normal";
    case AiSeat::Hard: return "hard";
    case AiSeat::Idle: break;
    }
    return "idle";
}

bool parseLevel(const std::string& name, AiSeat& seat) {
    if (name == "easy") return seat = AiSeat::Easy, true;
    if (name == "normal") return seat = AiSeat::Normal, true;
    if (name == "hard") return seat = AiSeat::Hard, true;
    if (name == "idle") return seat = AiSeat::Idle, true;
    return false;
}

/// The 95 % Wilson score interval of a share of `wins` in `n`, in per cent.
struct Share {
    double percent;
    double low;
    double high;
};

Share wilson(int wins, int n) {
    if (n <= 0) return {0.0, 0.0, 0.0};
    const double z = 1.959964;
    const double count = n;
    const double p = wins / count;
    const double denominator = 1.0 + z * z / count;
    const double centre = (p + z * z / (2.0 * count)) / denominator;
    const double half = z * std::sqrt(p * (1.0 - p) / count + z * z / (4.0 * count * count)) / denominator;
    return {100.0 * p, 100.0 * std::max(0.0, centre - half), 100.0 * std::min(1.0, centre + half)};
}

std::string narrow(const std::wstring& text) {
    std::string out;
    for (wchar_t c : text) out += c < 128 ? static_cast<char>(c) : '?';
    return out;
}

/// Prints every tank's place, armour, whether its computer player presses on and the tank it is after, every
/// `every` updates.
void traceMatch(const GamePlayState& state, int update, int every) {
    if (update % every != 0) return;
    std::printf("  %6.1f s%s", update / 60.0, state.world().turnBased ? " turns" : "");
    for (size_t i = 0; i < state.world().tanks.size(); ++i) {
        const Tank& tank = *state.world().tanks[i];
        if (tank.isDead()) {
            std::printf(" | dead");
            continue;
        }
        const ComputerPlayer* computer = state.getComputerPlayer(static_cast<int>(i));
        std::printf(" | %4.0f,%4.0f %.2f%s", tank.getPosition().x, tank.getPosition().y, tank.armour,
                    computer && computer->isPressing() ? " press" : "");
        if (computer && computer->getTarget() >= 0) std::printf(" ->%d", computer->getTarget() + 1);
    }
    std::printf(" | %zu mines | pickups", state.world().mines.size());
    for (const auto& pickup : state.world().pickups)
        std::printf(" %.0f,%.0f", pickup->getPosition().x, pickup->getPosition().y);
    std::printf("\n");
}

/// Counts, per seat, laid mines and mines that went off under the tank that laid them. A mine set off in
/// this update is still listed, marked as exploded; the tank touching it is the one that set it off.
void tallyMines(const GamePlayState& state, std::vector<long>& laid, std::vector<long>& ownBlasts,
                std::vector<const Mine*>& seen) {
    std::vector<const Mine*> now;
    for (const auto& mine : state.world().mines) {
        now.push_back(mine.get());
        if (std::find(seen.begin(), seen.end(), mine.get()) == seen.end()) {
            for (size_t i = 0; i < state.world().tanks.size() && i < laid.size(); ++i) {
                if (state.world().tanks[i]->playerName == mine->ownerName) ++laid[i];
            }
        }
        if (!mine->exploded) continue;
        for (size_t i = 0; i < state.world().tanks.size() && i < ownBlasts.size(); ++i) {
            const Tank& tank = *state.world().tanks[i];
            const TwoFloats d{tank.getPosition().x - mine->x, tank.getPosition().y - mine->y};
            const float reach = tank.radius + mine->radius + 2.0f;
            if (tank.playerName == mine->ownerName && d.x * d.x + d.y * d.y <= reach * reach) ++ownBlasts[i];
        }
    }
    seen = std::move(now);
}

/// Counts, for each living computer player, the tank it is after in this update.
void tallyTargets(const GamePlayState& state, std::vector<std::vector<long>>& targeted) {
    for (size_t i = 0; i < targeted.size(); ++i) {
        const ComputerPlayer* computer = state.getComputerPlayer(static_cast<int>(i));
        if (!computer || state.world().tanks[i]->isDead()) continue;
        const int target = computer->getTarget();
        if (target >= 0 && static_cast<size_t>(target) < targeted[i].size()) ++targeted[i][static_cast<size_t>(target)];
    }
}

int playLineup(const std::string& list, int matches, int seed, int minutes, int within, const std::wstring& pickups,
               int trace, const std::vector<std::wstring>& effects, int dropInSeat, int dropInAt, int tapEvery) {
    std::vector<AiSeat> seats;
    size_t start = 0;
    while (start <= list.size()) {
        const size_t comma = std::min(list.find(',', start), list.size());
        AiSeat seat;
        if (!parseLevel(list.substr(start, comma - start), seat)) {
            std::fprintf(stderr, "unknown level in %s\n", list.c_str());
            return 2;
        }
        seats.push_back(seat);
        start = comma + 1;
    }
    if (seats.size() < 2 || seats.size() > 4) {
        std::fprintf(stderr, "a line-up has 2 to 4 seats\n");
        return 2;
    }
    std::printf("line-up %s: %d matches, seeds from %d, %ls, at most %d minutes of game time\n\n", list.c_str(),
                matches, seed, pickups.c_str(), minutes);
    const int withinUpdates = within * 60;
    std::vector<int> wins(seats.size(), 0);
    // targeted[i][j]: updates in which computer player i was after tank j.
    std::vector<std::vector<long>> targeted(seats.size(), std::vector<long>(seats.size(), 0));
    // outAt[i][k]: matches in which tank i was the (k+1)-th to go.
    std::vector<std::vector<int>> outAt(seats.size(), std::vector<int>(seats.size(), 0));
    std::vector<double> lengths;
    int draws = 0;
    uint32_t mostDraws = 0;
    // Two seeds playing the same match leave the same world behind.
    std::vector<uint64_t> fingerprints;
    // The longest run of updates in which the world stood still waiting for a turn, and its seed.
    int longestStill = 0;
    int longestStillSeed = 0;
    int ended = 0;
    int outOfTime = 0;
    std::vector<long> minesLaid(seats.size(), 0);
    std::vector<long> ownBlasts(seats.size(), 0);
    for (int m = 0; m < matches; ++m) {
        AiMatchSnapshot snapshot;
        std::vector<bool> out(seats.size(), false);
        std::vector<const Mine*> minesSeen;
        int still = 0;
        const AiMatchResult result = playAiLineup(
            seed + m, seats, pickups, minutes * 3600, withinUpdates, &snapshot,
            [&](const GamePlayState& state, int update) {
                if (trace > 0) traceMatch(state, update, trace);
                // With no turn running the next update moves nothing.
                still = state.world().turnBased && state.world().turnTime == 0 ? still + 1 : 0;
                if (still > longestStill) longestStill = still, longestStillSeed = seed + m;
                tallyTargets(state, targeted);
                tallyMines(state, minesLaid, ownBlasts, minesSeen);
                for (size_t i = 0; i < state.world().tanks.size() && i < outAt.size(); ++i) {
                    if (state.world().tanks[i]->isDead() && !out[i]) {
                        out[i] = true;
                        ++outAt[i][static_cast<size_t>(std::count(out.begin(), out.end(), true) - 1)];
                    }
                }
            },
            effects, dropInSeat, dropInAt, tapEvery);
        lengths.push_back(result.updates / 60.0);
        mostDraws = std::max(mostDraws, result.draws);
        fingerprints.push_back(result.worldHash);
        if (result.timedOut) ++outOfTime;
        if (result.winner >= 0) {
            ++wins[static_cast<size_t>(result.winner)];
        } else {
            ++draws;
        }
        // An unplayed tank should never win: its seed is worth watching.
        if (result.winner >= 0 && seats[static_cast<size_t>(result.winner)] == AiSeat::Idle) {
            std::printf("  seed %d: the idle player %d won after %.0f s\n", seed + m, result.winner + 1,
                        result.updates / 60.0);
        }
        if (!result.timedOut && result.updates <= withinUpdates) {
            ++ended;
            continue;
        }
        std::printf("  seed %d: %s after %.0f s; at %d s armour", seed + m,
                    result.timedOut      ? "out of time"
                    : result.winner >= 0 ? ("player " + std::to_string(result.winner + 1) + " won").c_str()
                                         : "draw",
                    result.updates / 60.0, within);
        for (float a : snapshot.armour) {
            if (a < 0.0f) {
                std::printf(" dead");
            } else {
                std::printf(" %.2f", a);
            }
        }
        std::printf(", %.0f s since damage, %d bullets, %d mines; effects:", snapshot.updatesSinceDamage / 60.0,
                    snapshot.shots, snapshot.mines);
        for (const auto& effect : snapshot.effects) std::printf(" \"%s\"", narrow(effect).c_str());
        std::printf("\n");
        std::fflush(stdout);
    }
    std::sort(lengths.begin(), lengths.end());
    double total = 0.0;
    for (double l : lengths) total += l;
    std::printf("\nended within %d s: %d of %d (%.1f %%); out of time (%d min): %d\n", within, ended, matches,
                100.0 * ended / std::max(matches, 1), minutes, outOfTime);
    std::printf("seconds: mean %.1f, median %.1f, 90th %.1f, longest %.1f\n", total / std::max(matches, 1),
                lengths[lengths.size() / 2], lengths[lengths.size() * 9 / 10], lengths.back());
    // Each seed's draws start millions apart: a match taking more would overlap the next seed's.
    std::sort(fingerprints.begin(), fingerprints.end());
    const auto different = std::unique(fingerprints.begin(), fingerprints.end()) - fingerprints.begin();
    std::printf("random draws: at most %u in a match; different matches (by the world they left): %ld of %d\n",
                mostDraws, static_cast<long>(different), matches);
    std::printf("longest standstill between turns: %.1f s (seed %d)\n", longestStill / 60.0, longestStillSeed);
    std::printf("wins, with 95 %% intervals:\n");
    for (size_t i = 0; i < wins.size(); ++i) {
        const Share share = wilson(wins[i], matches);
        const bool person = static_cast<int>(i) == dropInSeat;
        std::printf("  player %zu %-22s %4d  %5.1f %%  [%4.1f, %4.1f]\n", i + 1,
                    (std::string(levelName(seats[i])) + (person ? ", then a person" : "")).c_str(), wins[i],
                    share.percent, share.low, share.high);
    }
    const Share drawShare = wilson(draws, matches);
    std::printf("  draws %-25s %4d  %5.1f %%  [%4.1f, %4.1f]\n", "", draws, drawShare.percent, drawShare.low,
                drawShare.high);
    std::printf("order of going out:\n");
    for (size_t i = 0; i < seats.size(); ++i) {
        std::printf("  player %zu went out", i + 1);
        for (size_t k = 0; k + 1 < seats.size(); ++k)
            std::printf(" %zu%s %d,", k + 1, k == 0 ? "st" : k == 1 ? "nd" : "rd", outAt[i][k]);
        std::printf("\n");
    }
    // Mines are laid for the enemies: every one going off under its layer is a fault of the player.
    std::printf("mines laid, and set off by the tank that laid them:\n");
    for (size_t i = 0; i < seats.size(); ++i)
        std::printf("  player %zu %ld laid, %ld own\n", i + 1, minesLaid[i], ownBlasts[i]);
    // Who hunts whom: a seat that is nobody's target wins by being left alone.
    std::printf("share of each computer player's updates spent after each tank:\n");
    for (size_t i = 0; i < seats.size(); ++i) {
        long total = 0;
        for (long n : targeted[i]) total += n;
        if (total == 0) continue;
        std::printf("  player %zu after:", i + 1);
        for (size_t j = 0; j < seats.size(); ++j)
            std::printf(" %zu %5.1f %%", j + 1,
                        100.0 * static_cast<double>(targeted[i][j]) / static_cast<double>(total));
        std::printf("\n");
    }
    return 0;
}
int playDodges(int shots, int seed) {
    std::printf("single straight shots from 300 px at a computer player in the open: %d per level, seeds from %d\n\n",
                shots, seed);
    std::printf("%-8s %6s %9s %14s %9s %14s\n", "level", "hit", "survived", "95 % interval", "dodged", "95 % interval");
    for (const AiSeat level : {AiSeat::Easy, AiSeat::Normal, AiSeat::Hard}) {
        int hits = 0;
        int dodges = 0;
        for (int k = 0; k < shots; ++k) {
            // Directions by the golden angle and settling times spread over a second and a half.
            const float angle = 2.3999632f * static_cast<float>(k);
            const int settle = 30 + (k * 37) % 90;
            const ShotOutcome outcome = fireSingleShot(seed + k, level, angle, settle);
            hits += outcome.hit ? 1 : 0;
            dodges += outcome.dodged ? 1 : 0;
        }
        // A player that does not dodge may still be missed: it was turning or changing speed as the shot left.
        const Share survived = wilson(shots - hits, shots);
        const Share dodged = wilson(dodges, shots);
        std::printf("%-8s %6d %8.1f%%   [%4.1f, %4.1f] %8.1f%%   [%4.1f, %4.1f]\n", levelName(level), hits,
                    survived.percent, survived.low, survived.high, dodged.percent, dodged.low, dodged.high);
        std::fflush(stdout);
    }
    return 0;
}
} // namespace

int main(int argc, char** argv) {
    int matches = 200;
    int seed = 1;
    int minutes = 5;
    std::wstring pickups = L"OriginalGenerator";
    bool listDraws = false;
    std::string lineup;
    int within = 180;
    int trace = 0;
    std::vector<std::wstring> effects;
    int dropInSeat = -1;
    int dropInAt = 0;
    int tapEvery = 0;
    int dodgeShots = 0;
    std::vector<std::pair<std::string, std::string>> pairings;
    for (int i = 1; i < argc; ++i) {
        const bool hasValue = i + 1 < argc;
        if (std::strcmp(argv[i], "--matches") == 0 && hasValue) {
            matches = std::atoi(argv[++i]);
        } else if (std::strcmp(argv[i], "--seed") == 0 && hasValue) {
            seed = std::atoi(argv[++i]);
        } else if (std::strcmp(argv[i], "--minutes") == 0 && hasValue) {
            minutes = std::atoi(argv[++i]);
        } else if (std::strcmp(argv[i], "--pickups") == 0 && hasValue) {
            const std::string name = argv[++i];
            pickups.assign(name.begin(), name.end());
        } else if (std::strcmp(argv[i], "--seats") == 0 && hasValue) {
            lineup = argv[++i];
        } else if (std::strcmp(argv[i], "--drop-in") == 0 && hasValue) {
            int player = 0;
            float seconds = 0.0f;
            if (std::sscanf(argv[++i], "%d@%f", &player, &seconds) != 2 || player < 1 || player > 4) {
                std::fprintf(stderr, "a drop-in is written like 3@5 (player 3 after 5 seconds)\n");
                return 2;
            }
            dropInSeat = player - 1;
            dropInAt = static_cast<int>(seconds * 60.0f);
        } else if (std::strcmp(argv[i], "--tap") == 0 && hasValue) {
            tapEvery = static_cast<int>(std::atof(argv[++i]) * 60.0);
        } else if (std::strcmp(argv[i], "--effect") == 0 && hasValue) {
            const std::string name = argv[++i];
            effects.emplace_back(name.begin(), name.end());
        } else if (std::strcmp(argv[i], "--trace") == 0 && hasValue) {
            trace = std::atoi(argv[++i]);
        } else if (std::strcmp(argv[i], "--within") == 0 && hasValue) {
            within = std::atoi(argv[++i]);
        } else if (std::strcmp(argv[i], "--dodge") == 0 && hasValue) {
            dodgeShots = std::atoi(argv[++i]);
        } else if (std::strcmp(argv[i], "--draws") == 0) {
            listDraws = true;
        } else if (std::strcmp(argv[i], "--pairing") == 0 && hasValue) {
            const std::string text = argv[++i];
            const size_t dash = text.find('-');
            if (dash == std::string::npos) {
                std::fprintf(stderr, "a pairing is written like hard-normal\n");
                return 2;
            }
            pairings.emplace_back(text.substr(0, dash), text.substr(dash + 1));
        } else {
            std::fprintf(
                stderr,
                "usage: %s [--matches N] [--seed N] [--minutes N] [--pickups NAME] [--pairing A-B]... [--draws]\n"
                "       %s --seats A,B[,C[,D]] [--within SECONDS] [--trace N] [--effect TEXT]... [--drop-in P@S [--tap "
                "S]] [--matches N] [--seed "
                "N] [--minutes N] [--pickups "
                "NAME]\n"
                "       %s --dodge N [--seed N]\n",
                argv[0], argv[0], argv[0]);
            return 2;
        }
    }
    if (dodgeShots > 0) return playDodges(dodgeShots, seed);
    if (!lineup.empty())
        return playLineup(lineup, matches, seed, minutes, within, pickups, trace, effects, dropInSeat, dropInAt,
                          tapEvery);
    if (pairings.empty()) {
        pairings = {{"hard", "normal"}, {"normal", "easy"}, {"easy", "idle"}, {"normal", "idle"}, {"hard", "idle"}};
    }

    std::printf("%d matches per pairing, seeds from %d, 2 players, %ls, at most %d minutes of game time\n\n", matches,
                seed, pickups.c_str(), minutes);
    std::printf("%-16s %6s %6s %6s %8s %14s %14s\n", "pairing", "first", "second", "draws", "first %", "95 % interval",
                "mean seconds");
    bool stalled = false;
    for (const auto& [firstName, secondName] : pairings) {
        AiSeat first;
        AiSeat second;
        if (!parseLevel(firstName, first) || !parseLevel(secondName, second)) {
            std::fprintf(stderr, "unknown level in %s-%s\n", firstName.c_str(), secondName.c_str());
            return 2;
        }
        int wins[2] = {0, 0};
        int draws = 0;
        double seconds = 0.0;
        for (int m = 0; m < matches; ++m) {
            // Seats swap every match so neither side keeps the same corner.
            const bool swapped = m % 2 == 1;
            const AiMatchResult result =
                playAiMatch(seed + m, swapped ? second : first, swapped ? first : second, pickups, minutes * 3600);
            seconds += result.updates / 60.0;
            if (result.winner < 0) {
                ++draws;
                if (result.timedOut) stalled = true;
                // The seed of each draw, so it can be watched again on its own.
                if (listDraws) {
                    std::printf("  draw: %s-%s seed %d%s\n", firstName.c_str(), secondName.c_str(), seed + m,
                                result.timedOut ? " (out of time)" : "");
                }
            } else {
                ++wins[(result.winner == 1) != swapped ? 1 : 0];
            }
        }
        std::string name = firstName;
        name += "-";
        name += secondName;
        const Share share = wilson(wins[0], matches);
        std::printf("%-16s %6d %6d %6d %7.1f%%   [%4.1f, %4.1f] %14.1f\n", name.c_str(), wins[0], wins[1], draws,
                    share.percent, share.low, share.high, seconds / std::max(matches, 1));
        std::fflush(stdout);
    }
    if (stalled) std::printf("\nsome matches ran out of time (counted as draws)\n");
    return 0;
}
