# Fails when one of water's properties is written out as a number outside
# engineering/core/Water.h, the one place that defines them: its density
# (62.4 and, as looked up, 62.42 lb/ft3), its viscosity (3.73849e-05 lbf
# s/ft2, in any spelling, and the looked-up 2.7369047552e-05,
# 3.2345238016e-05 and 3.732142848e-05), its specific heat given to a
# member or box (1 Btu/(lb F), and the looked-up 1.003, 1.005 and 1.007),
# its conductivity's fit (2.119, 0.00938).
# Run as: cmake -DSOURCE_DIR=<tree> -P CheckWaterProperties.cmake
#
# Code in a tests folder is exempt (a test spells out the values it checks
# against), and so are the fluid tables (engineering/core/FluidsList.cpp),
# whose antifreeze rows hold numbers that water's happen to equal (propylene
# glycol at 5 F protection and 40 F has the viscosity of water at 32 F).
# Comments are not searched.

if(NOT SOURCE_DIR)
  message(FATAL_ERROR "SOURCE_DIR is not set")
endif()

# Each number must stand alone: no digit, letter or dot right before it, no
# digit right after it (CMake's expressions take few groups: one list).
set(values_re "(^|[^0-9A-Za-z_.])(3\\.7384[0-9]*[eE]-0*5|0\\.00003738[0-9]*|2\\.7369047552[eE]-0*5|3\\.2345238016[eE]-0*5|3\\.732142848[eE]-0*5|62\\.420*[^0-9]|62\\.40*[^0-9]|1\\.00[357][^0-9]|2\\.119[^0-9]|0\\.00938[^0-9])")
# A specific heat set to 1, or a specific heat's rule row replacing a value by 1.
set(heat_re "[sS]pecificHeat[A-Za-z_]* *= *1(\\.0*)? *[;,)}]|SpecificHeat, *[0-9]+, *[0-9.]+, *[0-9.]+, *1(\\.0*)?,")

include("${SOURCE_DIR}/common/tests/SourceScan.cmake")
corvane_scan_sources("${values_re}|${heat_re}" found
                     engineering/core/Water.h engineering/core/FluidsList.cpp)

if(found)
  message(FATAL_ERROR "Water's properties written out outside engineering/core/Water.h "
                      "(use the values there):\n${found}")
endif()
message(STATUS "No water property outside engineering/core/Water.h")
