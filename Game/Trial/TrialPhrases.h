#pragma once

#include <string>
#include <vector>

namespace Platform::Engine {
class Random;
}

namespace Tamsel::Brovan::Game::Trial {

// The text keys of the lines the dialog machine is given besides the trial's own: one drawn at random per line.
class TrialPhrases {
public:
    explicit TrialPhrases(Platform::Engine::Random& random) : random(random) {}

    const std::vector<std::string> lawyerSelectClue{"LAWYER_SELECT_1", "LAWYER_SELECT_2", "LAWYER_SELECT_3",
                                                    "LAWYER_SELECT_4", "LAWYER_SELECT_5", "LAWYER_SELECT_6"};
    const std::vector<std::string> lawyerObjection{"LAWYER_OBJECTION_1", "LAWYER_OBJECTION_2", "LAWYER_OBJECTION_3",
                                                   "LAWYER_OBJECTION_4"};
    const std::vector<std::string> judgeValid{"JUDGE_VALID_1", "JUDGE_VALID_2", "JUDGE_VALID_3", "JUDGE_VALID_4"};
    const std::vector<std::string> judgeInvalid{"JUDGE_INVALID_1", "JUDGE_INVALID_2", "JUDGE_INVALID_3",
                                                "JUDGE_INVALID_4"};

    // An element at a uniform random index.
    const std::string& SelectRandomPhrase(const std::vector<std::string>& list) const;
    const std::string& GetSelectCluePhrase() const { return SelectRandomPhrase(lawyerSelectClue); }
    const std::string& GetObjectionPhrase() const { return SelectRandomPhrase(lawyerObjection); }
    const std::string& GetOkJudgePhrase() const { return SelectRandomPhrase(judgeValid); }
    const std::string& GetFailJudgePhrase() const { return SelectRandomPhrase(judgeInvalid); }

private:
    Platform::Engine::Random& random;
};

} // namespace Tamsel::Brovan::Game::Trial
