// Base of every configuration-table record: records hold their fields in file order, strings as
// owned strings. The destructor is the only virtual operation.
#pragma once

namespace Y_Arcade {

class G_GameCfg {
public:
    virtual ~G_GameCfg();
};

}  // namespace Y_Arcade
