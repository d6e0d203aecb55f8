// Loader of the plant game's save file "plant.sav": any content either loads and is then within
// the checked ranges, or gives the defaults; storing it again always writes a whole version-2 file.
#include "FuzzSupport.h"
#include "plant/data/FileData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::folder();
    FileData* fd = FileData::getInstance();
    const std::string path = Y_Arcade::G_File::getWritablePath() + FileData::kFileName;
    fuzz::putFile(path, data, size);
    fd->resetDefaults();
    fd->read();
    for (int c = 0; c < FileData::kColumns; ++c)
        for (int r = 0; r < FileData::kRows; ++r) {
            const int id = fd->getMapPlantId(c, r), grade = fd->getMapPlantLevel(c, r);
            if (id == -1 ? grade != -1 : (id < 0 || id > 5 || grade < 1 || grade > 10)) std::abort();
        }
    for (int p = 0; p < FileData::kPlantCnt; ++p)
        if (fd->getPlantGrade(p) < 1 || fd->getPlantGrade(p) > 10) std::abort();
    if (fd->getPassLevel() < 0 || fd->getCurrLeve() < 1) std::abort();
    if (!(fd->m_flower_x2 >= 0 && fd->m_flower_x2 <= 120)) std::abort();
    for (int k = 0; k < FileData::kFlowerCnt; ++k)
        if (fd->m_flowerType[k] < 0 || fd->m_flowerType[k] > 2 || fd->m_flowerVal[k] < 0 || !(fd->m_flowerTime[k] >= 0))
            std::abort();
    fd->updateFlowers(0.02f);
    fd->store();
    Y_Arcade::G_File back(path, Y_Arcade::G_File::FILE_OPEN_READ);
    if (back.getSize() != 427) std::abort();
    return 0;
}
