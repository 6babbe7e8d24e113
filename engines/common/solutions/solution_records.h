// One admissible drive of a design search, as the engines write it and the results tables read it.
#pragma once

#include <string>

namespace engines {

// The fields that V-belt and ribbed solutions share, in record order.
struct BeltDriveSolution {
    int section = 0;
    std::string sectionCode;        // at most 20 bytes
    std::string pulley1Designation; // at most 17
    std::string pulley2Designation; // at most 17
    std::string bush1Code;          // at most 5
    std::string bush2Code;          // at most 6
    double beltPrice = 0, pulley1Price = 0, pulley2Price = 0, bush1Price = 0, bush2Price = 0;
    double nr = 0; // number of belts (ribs) as computed
    int z = 0;     // number chosen
    double dw1 = 0, dw2 = 0;
    double n1a = 0, n2a = 0;
    double beta = 0;
    double theoreticalLength = 0;
    double lwst = 0;
    double ltrum = 0;
    double anom = 0;
    double ieff = 0;
    double v = 0;
    double fb = 0;
    double designPower = 0;
    double PN = 0;
    double c1 = 0, c3 = 0;
    double T = 0;
    double sa = 0, sadyn = 0;
    double Ea = 0, EaEin = 0, R = 0, REin = 0;
    double x = 0, y = 0;
    double b2 = 0;
    double Fp = 0;
    double c2Res = 0;
    double f = 0;
    double gewic = 0;
    double serviceFactorUsed = 0;
};

struct VBeltSolution : BeltDriveSolution {
    int group = 0;
    std::string beltText; // at most 9 bytes
};

struct RibbedSolution : BeltDriveSolution {
    double ribbedValue1 = 0; // bore of pulley 1
    double ribbedValue2 = 0; // bore of pulley 2
};

struct TimingSolution {
    int profile = 0;
    int group = 0;
    std::string firstText;          // at most 9 bytes
    std::string sectionDesignation; // at most 20
    std::string secondText;         // at most 19
    std::string pulley1Designation; // at most 15
    std::string pulley2Designation; // at most 15
    std::string bush1Code;          // at most 5
    std::string bush2Code;          // at most 6
    double beltPrice = 0, pulley1Price = 0, pulley2Price = 0, bush1Price = 0, bush2Price = 0;
    int taper = 0; // not written to the file
    int SORTI = 0; // 1 standard belt, 8 special belt
    // line 2
    double t = 0, bst = 0, lwth = 0, lwst = 0;
    int zr = 0;
    double v = 0;
    int z1 = 0, z2 = 0;
    double dw1 = 0, dw2 = 0;
    int ze1 = 0, ze2 = 0;
    double MU1 = 0, MU2 = 0, neff1 = 0, neff2 = 0;
    int st1 = 0, st2 = 0;
    double bkr1 = 0, bkr2 = 0;
    std::string text1, text2; // at most 6 bytes each
    std::string wst1, wst2;   // at most 4 bytes each
    // line 3
    int flanges1 = 0, flanges2 = 0;
    int wks1 = 0, wks2 = 0;
    double PU = 0, c2v = 0, ieff = 0, anom = 0, x = 0, y = 0, sn3 = 0, sa = 0, T = 0, f = 0, ev = 0, Fv = 0, mr = 0;
    int w1tab = 0, w2tab = 0;
    double w1val = 0, w2val = 0;
    double bore1Min = 0, bore2Min = 0, bore1Max = 0, bore2Max = 0;
};

} // namespace engines
