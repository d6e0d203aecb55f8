// The plants' balance rows: for each plant id 0-5 and grade 1-10 its build cost, hit points,
// attack power and shots per volley. Plain numbers that need nothing else, so the lawn's plants
// read their hit points here and the game's rule book (GameData) hands the rest on.
//
// Decisions of this file:
// - An id or grade outside the table reads as 0, never outside the table.
#pragma once

class PlantTable {
public:
    static constexpr int kPlantCnt = 6;
    static constexpr int kMaxGrade = 10;

    static bool isValid(int id, int grade);
    static int buildCost(int id, int grade);
    static int hp(int id, int grade);
    static int attackPower(int id, int grade);
    static int bulletNum(int id, int grade);
};
