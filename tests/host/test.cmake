# Hosts saving at once on the server too: four thousand saves through the
# windows take minutes on a busy machine.
velmora_tests_on_server(test_host "ConcurrentNumbering.*" 900)
