# The tests that take a minute or more on an idle machine carry the label
# `slow`, so that a quick run can leave them out (`ctest -LE slow`) and a long
# one take only them (`ctest -L slow`). Read by ctest after each program has
# listed its tests; a name no program lists is passed over. Measured from a
# whole run's times (Testing/Temporary/CTestCostData.txt); add a test here
# when it grows past a minute.
set(velmora_slow_tests
    CrashConsistency.KilledWhileAttachingEveryNamedFileIsOnTheServerWhole
    pg.ConcurrentNumbering.FourClerksSavingLongLoseAndDoubleNothing
    ShippedTemplates.EveryKindFillsAndReadsBackInLibreOffice
    pg.ConcurrentNumbering.EightClientsSavingAThousandEachGetEveryNumberOnce
    Host.TheDebianPackageHoldsTheProgramAndNamesWhatItNeedsToRun)
foreach(test IN LISTS velmora_slow_tests)
    set_tests_properties(${test} PROPERTIES LABELS slow)
endforeach()
