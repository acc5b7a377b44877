velmora_tests_on_server(test_registers "RegisterNumbersOnStore.*:EditorsOwnList.*:UntouchedEdit.*:RegisterYearsOnStore.*")
