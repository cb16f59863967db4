#include "PlayState.hpp"

std::string PlayState::curStage;
std::shared_ptr<SongData> PlayState::SONG;
bool PlayState::isStoryMode = false;
int PlayState::storyWeek = 0;
std::vector<std::string> PlayState::storyPlaylist;
int PlayState::storyDifficulty = 1;
int PlayState::shits = 0;
int PlayState::bads = 0;
int PlayState::goods = 0;
int PlayState::sicks = 0;
bool PlayState::loadRep = false;
int PlayState::misses = 0;
bool PlayState::offsetTesting = false;
int PlayState::campaignScore = 0;
double PlayState::daPixelZoom = 6;
bool PlayState::theFunne = true;
int PlayState::repPresses = 0;
int PlayState::repReleases = 0;
