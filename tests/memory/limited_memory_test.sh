#!/usr/bin/env bash
# Counts and sizes that once ended the program or froze a window, played by the scenario
# runner under a 2 GB address-space limit, and a million data in m_gm11 under a table of
# limits from where the program barely starts to where everything fits: the nearer the
# limit, the more kinds of allocation fail (a thread, the editor's, the toolkit's). Each
# must end within 10 s, without a crash. A step may meet a refusal for memory instead of
# its result (the out-of-memory message, a window's own "too large" or "too many", or a
# text too large to paste; how far a limit reaches depends on the machine's libraries and
# cores), except one whose name ends in _computed; any other difference from the script
# fails.
set -u
runner="$1"
limit_kb=2000000
seconds=10
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
export QT_QPA_PLATFORM=offscreen

# N lines of values as one scenario string: "v1\r\nv2\r\n...".
lines() { seq 1 "$1" | awk -v f="$2" '{ printf "%s", (NR > 1 ? "\\r\\n" : ""); printf f, NR }'; }

gm_notice='  message "注意：请在原始序列框中输入原始数据序列，输入时一个数据一行，且以回车结束"'
buffer_notice='  message "请在原始序列框中输入原始数据，一行一个数据，每行以回车结束！"'

cat > "$dir/m_buffer_ten_million_accumulated.scenario" <<END
menu msjbuffer
  ask "请输入原始序列的数据个数：" -> "10000000"
$buffer_notice
type m_buffer.Text1 "1\r\n2\r\n3\r\n4\r\n5"
click m_buffer.Option4
click m_buffer.Option2
END

cat > "$dir/m_buffer_six_million_wide_values.scenario" <<END
menu msjbuffer
  ask "请输入原始序列的数据个数：" -> "6000000"
$buffer_notice
type m_buffer.Text1 "1.1234567e100\r\n2.1234567\r\n-3.1234567e-50\r\n4.1234567\r\n5.1234567"
click m_buffer.Option4
click m_buffer.Option2
END

cat > "$dir/m_buffer_million_lines.scenario" <<END
menu msjbuffer
  ask "请输入原始序列的数据个数：" -> "1000000"
$buffer_notice
type m_buffer.Text1 "$(lines 1000000 '%d.25')"
click m_buffer.Option4
END

cat > "$dir/m_gm11_million_data.scenario" <<END
menu mgm11
$gm_notice
  ask "请输入原始数据个数：" default "5" -> "1000000"
type m_gm11.Text4 "$(lines 1000000 '1%d')"
click m_gm11.Command1
click m_gm11.Command3
  ask "请输入要进行几步预测：" default "1" -> "1000000"
END

cat > "$dir/m_gm11_ten_million_data.scenario" <<END
menu mgm11
$gm_notice
  ask "请输入原始数据个数：" default "5" -> "10000000"
type m_gm11.Text4 "$(lines 10000000 '1%d')"
click m_gm11.Command1
click m_gm11.Command3
  ask "请输入要进行几步预测：" default "1" -> "10000000"
END

cat > "$dir/dmbjc_million_events.scenario" <<END
menu sample
  ask "请输入事件个数：" -> "1000000"
  ask "请输入对策个数：" -> "1"
  ask "请输入目标个数：" -> "1"
  message "在文本框中输入 1个目标的效果样本值，行代表事件，列代表对策！数据之间用“,”连接，每行代表一个事件！"
type dmbjc.Text1 "5"
click dmbjc.Command2
  ask "请输入对第 1个目标的要求，上限测度输入1，下限测度输入2，适中效果测度输入3：" -> "1"
  ask "请输入第 1个目标的权重：" -> "1"
END

cat > "$dir/dbcluster_many_objects.scenario" <<END
menu cluster1
  ask "请输入对象个数：" -> "1600000"
  ask "请输入指标个数：" -> "1"
  ask "请输入灰类个数：" -> "1"
  message "在文本框中输入各对象的各个指标，行代表对象，列代表指标，输入时各数据以“，”分隔，每行均以回车结束！用户亦可以在“word”中输入数据，贴到数据文本框中。" title "请注意："
type dbcluster.Text1 "5"
click dbcluster.Command1
  ask "请输入对第 1个指标，第 1个灰类的要求：1，代表上限测度；2，代表适中测度；3，代表下限测度；4，代表典型测度" -> "1"
  ask "上限测度白化权函数：（A，B，B，B）\r请输入四个数据，数据用逗号隔开" -> "1,2,2,2"
  ask "请输入第 1个指标的权重为：" -> "1"
END

cat > "$dir/mn_relation_wide_matrix.scenario" <<END
menu mrelation
  message "在文本框中输入特征序列与相关因素序列，输入时各数据以“，”分隔，特征序列和因素序列均以回车结束！用户亦可以在“word”中输入数据，贴到数据文本框中。" title "请注意："
type mn_relation.Text1 "1,2,3"
click mn_relation.Command2
  ask "请输入有几组数据(几行）：" -> "1000"
  ask "请输入每组数据有几个观测值（几列）：" -> "10000"
END

# Two alternatives on 30,000 criteria, weighted by CRITIC: the correlations of every pair,
# which need no matrix of them, so that this one is computed, never refused.
row() { seq 1 "$1" | awk -v s="$2" '{ printf "%s%d", (NR > 1 ? "," : ""), (NR * s) % 97 }'; }
cat > "$dir/m_evaluate_many_criteria_computed.scenario" <<END
menu mevaluate
type m_evaluate.Matrix "$(row 30000 7)\r\n$(row 30000 13)"
click m_evaluate.Critic
click m_evaluate.Run
expect-rows m_evaluate.Table 2
END

failed=0
# play NAME SCENARIO LIMIT_KB
play() {
  local name="$1" scenario="$2" limit="$3" start status took
  start=$(date +%s.%N)
  (ulimit -v "$limit"; timeout "$seconds" "$runner" "$scenario") > "$dir/out" 2>&1
  status=$?
  took=$(awk -v s="$start" -v e="$(date +%s.%N)" 'BEGIN { printf "%.1f", e - s }')
  if [ "$status" = 0 ]; then
    echo "$name: passed in $took s"
  elif [ "$status" = 1 ] && [[ "$name" != *_computed ]] &&
       grep -qE 'unexpected box: message "[^"]*(内存不足|太大|太多|过大)|does not fit in the memory' "$dir/out" &&
       [ "$(grep -c 'unexpected box\|expected\|no such\|does not fit' "$dir/out")" = 1 ]; then
    echo "$name: refused for memory in $took s"
  else
    failed=1
    case "$status" in
      124) echo "$name: still running after $seconds s" ;;
      1) echo "$name: differs from its script" ;;
      *) echo "$name: ended with status $status" ;;
    esac
    grep -v '^QStandardPaths' "$dir/out" | cut -c1-300 | tail -n 8
  fi
}

for scenario in "$dir"/*.scenario; do
  play "$(basename "$scenario" .scenario)" "$scenario" "$limit_kb"
done
# The allocator's arenas, a thread's stack, the editor's buffers and the toolkit's images
# each run out first somewhere in this range.
for limit_mb in 300 400 500 600 700 850 1000 1400; do
  play "m_gm11_million_data under $limit_mb MB" "$dir/m_gm11_million_data.scenario" $((limit_mb * 1024))
done
exit "$failed"
