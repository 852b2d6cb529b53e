<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>About</name>
    <message>
        <source>help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>greylab 灰色系统建模</source>
        <translation>greylab grey system modelling</translation>
    </message>
    <message>
        <source>greylab 是灰色系统理论的桌面建模工具：序列生成、灰色关联分析、灰色聚类、GM(1,1)、DGM 与 Verhulst 预测，以及灰色局势决策。

greylab contributors</source>
        <translation>greylab is a desktop modelling tool for grey system theory: sequence generation, grey relational analysis, grey clustering, GM(1,1), DGM and Verhulst prediction, and grey situation decision.

greylab contributors</translation>
    </message>
    <message>
        <source>版本号：V2.1  greylab contributors</source>
        <translation>Version V2.1  greylab contributors</translation>
    </message>
</context>
<context>
    <name>Cluster</name>
    <message>
        <source>请输入对象个数：</source>
        <translation>Enter the number of objects:</translation>
    </message>
    <message>
        <source>请输入指标个数：</source>
        <translation>Enter the number of indicators:</translation>
    </message>
    <message>
        <source>请输入灰类个数：</source>
        <translation>Enter the number of grey classes:</translation>
    </message>
    <message>
        <source>请注意：</source>
        <translation>Please note:</translation>
    </message>
    <message>
        <source>在文本框中输入各对象的各个指标，行代表对象，列代表指标，输入时各数据以“，”分隔，每行均以回车结束！用户亦可以在“word”中输入数据，贴到数据文本框中。</source>
        <translation>Type the indicators of each object into the text box: one row for each object, one column for each indicator, the values separated by commas and each row ended with Enter! The data may also be typed in a word processor and pasted into the data box.</translation>
    </message>
    <message>
        <source>请输入对第</source>
        <translation>Enter the requirement on indicator</translation>
    </message>
    <message>
        <source>个指标，第</source>
        <translation>, grey class</translation>
    </message>
    <message>
        <source>个灰类的要求：1，代表上限测度；2，代表适中测度；3，代表下限测度；4，代表典型测度</source>
        <translation>: 1 for the upper measure, 2 for the moderate measure, 3 for the lower measure, 4 for the typical measure</translation>
    </message>
    <message>
        <source>上限测度白化权函数：（A，B，B，B）</source>
        <translation>Whitenization weight function of the upper measure: (A, B, B, B)</translation>
    </message>
    <message>
        <source>适中测度白化权函数：（A，B，B，D）</source>
        <translation>Whitenization weight function of the moderate measure: (A, B, B, D)</translation>
    </message>
    <message>
        <source>下限测度白化权函数：（C，C，C，D）</source>
        <translation>Whitenization weight function of the lower measure: (C, C, C, D)</translation>
    </message>
    <message>
        <source>典型白化权函数：（A，B，C，D）</source>
        <translation>Typical whitenization weight function: (A, B, C, D)</translation>
    </message>
    <message>
        <source>请输入四个数据，数据用逗号隔开</source>
        <translation>Enter four values separated by commas</translation>
    </message>
    <message>
        <source>请输入第</source>
        <translation>Enter the weight of indicator</translation>
    </message>
    <message>
        <source>个指标的权重为：</source>
        <translation>:</translation>
    </message>
    <message>
        <source>请输入指标数域的左延拓值</source>
        <translation>Enter the left extension value of the indicator&apos;s range</translation>
    </message>
    <message>
        <source>请输入指标数域的右延拓值</source>
        <translation>Enter the right extension value of the indicator&apos;s range</translation>
    </message>
    <message>
        <source>对象、指标和灰类个数太多，数据表过大，请重新输入！</source>
        <translation>Too many objects, indicators and grey classes: the data tables would be too large. Please enter them again!</translation>
    </message>
    <message>
        <source>因模型较复杂，只能处理三个灰类的情形！！</source>
        <translation>The model is complex: only the case of three grey classes can be handled!!</translation>
    </message>
</context>
<context>
    <name>ClusterDivision</name>
    <message>
        <source>请输入对第</source>
        <translation>For object</translation>
    </message>
    <message>
        <source>个对象，第</source>
        <translation>, indicator</translation>
    </message>
    <message>
        <source>个指标的灰类要求 </source>
        <translation>, the grey class requirement: </translation>
    </message>
    <message>
        <source>请输入</source>
        <translation>enter</translation>
    </message>
    <message>
        <source>个数，以用于划分灰类,这些数应将指标的取值范围分为</source>
        <translation> numbers that divide the grey classes; they divide the range of the indicator into</translation>
    </message>
    <message>
        <source>个区间,输入时，应用“，”将数隔开</source>
        <translation> intervals. Separate the numbers with commas</translation>
    </message>
</context>
<context>
    <name>ClusterResults</name>
    <message>
        <source>第</source>
        <translation>Object</translation>
    </message>
    <message>
        <source>个对象属于第</source>
        <translation> belongs to grey class</translation>
    </message>
    <message>
        <source>灰类</source>
        <translation>.</translation>
    </message>
</context>
<context>
    <name>Counts</name>
    <message>
        <source>个数不能是负数，请重新输入！</source>
        <translation>A count cannot be negative. Please enter it again!</translation>
    </message>
    <message>
        <source>个数必须是整数，请重新输入！</source>
        <translation>A count must be a whole number. Please enter it again!</translation>
    </message>
    <message>
        <source>个数太大（最多10000000个），请重新输入！</source>
        <translation>The count is too large (at most 10000000). Please enter it again!</translation>
    </message>
    <message>
        <source>预测步数必须是正整数，请重新输入！</source>
        <translation>The number of forecast steps must be a positive whole number. Please enter it again!</translation>
    </message>
    <message>
        <source>预测步数太大（最多10000000步），请重新输入！</source>
        <translation>Too many forecast steps (at most 10000000). Please enter it again!</translation>
    </message>
</context>
<context>
    <name>Decision</name>
    <message>
        <source>请输入事件个数：</source>
        <translation>Enter the number of events:</translation>
    </message>
    <message>
        <source>请输入对策个数：</source>
        <translation>Enter the number of countermeasures:</translation>
    </message>
    <message>
        <source>请输入目标个数：</source>
        <translation>Enter the number of objectives:</translation>
    </message>
    <message>
        <source>在文本框中输入</source>
        <translation>Type into the text box the effect samples of the</translation>
    </message>
    <message>
        <source>个目标的效果样本值，行代表事件，列代表对策！数据之间用“,”连接，每行代表一个事件！</source>
        <translation> objectives: rows are events, columns are countermeasures! Separate the values with &quot;,&quot;, one row for each event!</translation>
    </message>
    <message>
        <source>请输入对第</source>
        <translation>Enter the requirement on objective</translation>
    </message>
    <message>
        <source>个目标的要求，上限测度输入1，下限测度输入2，适中效果测度输入3：</source>
        <translation>: 1 for the upper effect measure, 2 for the lower effect measure, 3 for the moderate effect measure:</translation>
    </message>
    <message>
        <source>除数为零！，请重新考虑效果测度！</source>
        <translation>Division by zero! Please reconsider the effect measure!</translation>
    </message>
    <message>
        <source>除数为零！,请重新考虑效果测度！</source>
        <translation>Division by zero! Please reconsider the effect measure!</translation>
    </message>
    <message>
        <source>权重输入有误！</source>
        <translation>The weights are not valid!</translation>
    </message>
    <message>
        <source>效果测度超出数值范围，请重新考虑效果样本值！</source>
        <translation>An effect measure is out of the range of numbers. Please reconsider the effect samples!</translation>
    </message>
    <message>
        <source>综合效果测度超出数值范围，请重新考虑权重！</source>
        <translation>A synthetic effect measure is out of the range of numbers. Please reconsider the weights!</translation>
    </message>
    <message>
        <source>效果样本值太多（事件个数×对策个数×目标个数最多1000000个），请重新输入！</source>
        <translation>Too many effect samples (events × countermeasures × objectives at most 1000000). Please enter them again!</translation>
    </message>
</context>
<context>
    <name>DecisionModerate</name>
    <message>
        <source>请输入第</source>
        <translation>Enter the moderate value of objective</translation>
    </message>
    <message>
        <source>个目标的适中值：</source>
        <translation>:</translation>
    </message>
</context>
<context>
    <name>DecisionResults</name>
    <message>
        <source>请输入第</source>
        <translation>Consistent effect measure matrix of objective</translation>
    </message>
    <message>
        <source>个目标的一致效果测度矩阵：</source>
        <translation>:</translation>
    </message>
    <message>
        <source>第</source>
        <translation>Event</translation>
    </message>
    <message>
        <source>个事件的最优局势是：第</source>
        <translation>: the optimal situation is countermeasure</translation>
    </message>
    <message>
        <source>个对策,其值为</source>
        <translation>, its value is</translation>
    </message>
</context>
<context>
    <name>DecisionWeight</name>
    <message>
        <source>请输入第</source>
        <translation>Enter the weight of objective</translation>
    </message>
    <message>
        <source>个目标的权重：</source>
        <translation>:</translation>
    </message>
</context>
<context>
    <name>Forecast</name>
    <message>
        <source>请输入要进行几步预测：</source>
        <translation>How many steps to forecast:</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>灰序列生成</source>
        <translation>Sequence Generation</translation>
    </message>
    <message>
        <source>灰色关联分析</source>
        <translation>Grey Relational Analysis</translation>
    </message>
    <message>
        <source>灰色聚类分析</source>
        <translation>Grey Clustering</translation>
    </message>
    <message>
        <source>灰色预测模型</source>
        <translation>Grey Prediction Models</translation>
    </message>
    <message>
        <source>灰色决策分析</source>
        <translation>Grey Decision</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>GM(1,1)模型</source>
        <translation>GM(1,1) Model</translation>
    </message>
    <message>
        <source>DGM模型</source>
        <translation>DGM Model</translation>
    </message>
    <message>
        <source>VERHULST模型</source>
        <translation>Verhulst Model</translation>
    </message>
    <message>
        <source>退出系统</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>main</source>
        <translation>greylab</translation>
    </message>
    <message>
        <source>四数据序列生成</source>
        <translation>Sequence Generation with 4 Data</translation>
    </message>
    <message>
        <source>五数据序列生成</source>
        <translation>Sequence Generation with 5 Data</translation>
    </message>
    <message>
        <source>六数据序列生成</source>
        <translation>Sequence Generation with 6 Data</translation>
    </message>
    <message>
        <source>多数据序列生成</source>
        <translation>Sequence Generation with m Data</translation>
    </message>
    <message>
        <source>多列数据序列灰色关联度</source>
        <translation>Grey Relational Degrees of Several Sequences</translation>
    </message>
    <message>
        <source>四数据序列广义关联度</source>
        <translation>Generalized Relational Degrees with 4 Data</translation>
    </message>
    <message>
        <source>五数据序列广义关联度</source>
        <translation>Generalized Relational Degrees with 5 Data</translation>
    </message>
    <message>
        <source>六数据序列广义关联度</source>
        <translation>Generalized Relational Degrees with 6 Data</translation>
    </message>
    <message>
        <source>灰色定权和变权聚类分析</source>
        <translation>Fixed-Weight and Variable-Weight Grey Clustering</translation>
    </message>
    <message>
        <source>四数据GM(1,1)</source>
        <translation>GM(1,1) with 4 Data</translation>
    </message>
    <message>
        <source>五数据GM(1,1)</source>
        <translation>GM(1,1) with 5 Data</translation>
    </message>
    <message>
        <source>六数据GM(1,1)</source>
        <translation>GM(1,1) with 6 Data</translation>
    </message>
    <message>
        <source>多数据GM(1,1)</source>
        <translation>GM(1,1) with m Data</translation>
    </message>
    <message>
        <source>四数据DGM</source>
        <translation>DGM with 4 Data</translation>
    </message>
    <message>
        <source>五数据DGM</source>
        <translation>DGM with 5 Data</translation>
    </message>
    <message>
        <source>六数据DGM</source>
        <translation>DGM with 6 Data</translation>
    </message>
    <message>
        <source>多数据DGM</source>
        <translation>DGM with m Data</translation>
    </message>
    <message>
        <source>四数据VERHULST</source>
        <translation>Verhulst with 4 Data</translation>
    </message>
    <message>
        <source>五数据VERHULST</source>
        <translation>Verhulst with 5 Data</translation>
    </message>
    <message>
        <source>六数据VERHULST</source>
        <translation>Verhulst with 6 Data</translation>
    </message>
    <message>
        <source>多数据VERHULST</source>
        <translation>Verhulst with m Data</translation>
    </message>
    <message>
        <source>单目标决策模型</source>
        <translation>Single-Objective Decision Model</translation>
    </message>
    <message>
        <source>关于....</source>
        <translation>About....</translation>
    </message>
</context>
<context>
    <name>MeanGeneration</name>
    <message>
        <source>请输入一个（0～1）的小数，此数的目的在于构造生成序列的第一个元素</source>
        <translation>Enter a decimal between 0 and 1; it is used to build the first element of the generated sequence</translation>
    </message>
    <message>
        <source>请输入0 或1，0 会使生成的序列强化，1会使生成的序列弱化</source>
        <translation>Enter 0 or 1: 0 strengthens the generated sequence, 1 weakens it</translation>
    </message>
</context>
<context>
    <name>ModelChecks</name>
    <message>
        <source>级比检验：区间(%1,%2)，σ最小%3，σ最大%4，通过</source>
        <translation>Level ratio test: interval (%1,%2), smallest σ %3, largest σ %4, passed</translation>
    </message>
    <message>
        <source>级比检验：区间(%1,%2)，σ最小%3，σ最大%4，未通过；平移x(k)+c后可通过，c&gt;%5</source>
        <translation>Level ratio test: interval (%1,%2), smallest σ %3, largest σ %4, failed; passes after the shift x(k)+c, c&gt;%5</translation>
    </message>
    <message>
        <source>级比偏差检验：最大|ρ(k)|=%1，%2</source>
        <translation>Level ratio deviation test: largest |ρ(k)|=%1, %2</translation>
    </message>
    <message>
        <source>达到较高要求</source>
        <translation>meets the higher requirement</translation>
    </message>
    <message>
        <source>达到一般要求</source>
        <translation>meets the general requirement</translation>
    </message>
    <message>
        <source>未达要求</source>
        <translation>does not meet the requirement</translation>
    </message>
    <message>
        <source>残差检验：平均相对误差%1%，%2</source>
        <translation>Residual test: mean relative error %1%, %2</translation>
    </message>
    <message>
        <source>关联度检验：ε=%1，%2</source>
        <translation>Relational degree test: ε=%1, %2</translation>
    </message>
    <message>
        <source>后验差检验：C=%1，P=%2，%3</source>
        <translation>Posterior variance test: C=%1, P=%2, %3</translation>
    </message>
    <message>
        <source>精度等级：%1</source>
        <translation>Precision grade: %1</translation>
    </message>
    <message>
        <source>一级</source>
        <translation>grade 1</translation>
    </message>
    <message>
        <source>二级</source>
        <translation>grade 2</translation>
    </message>
    <message>
        <source>三级</source>
        <translation>grade 3</translation>
    </message>
    <message>
        <source>四级</source>
        <translation>grade 4</translation>
    </message>
    <message>
        <source>不合格</source>
        <translation>failed</translation>
    </message>
    <message>
        <source>溢出</source>
        <translation>overflow</translation>
    </message>
    <message>
        <source>无定义</source>
        <translation>undefined</translation>
    </message>
    <message>
        <source>模型检验</source>
        <translation>Model checks</translation>
    </message>
</context>
<context>
    <name>Prediction</name>
    <message>
        <source>时间响应函数x(k+1)=</source>
        <translation>Time response function x(k+1)=</translation>
    </message>
    <message>
        <source>时间响应函数x1(k+1)=</source>
        <translation>Time response function x1(k+1)=</translation>
    </message>
</context>
<context>
    <name>RelationResults</name>
    <message>
        <source>关联度均为1</source>
        <translation>All relational degrees are 1</translation>
    </message>
    <message>
        <source>关联系数为：<byte value="xd"/>
</source>
        <translation>Relational coefficients:<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>灰色关联度：<byte value="xd"/>
</source>
        <translation>Grey relational degrees:<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>灰色绝对关联度：<byte value="xd"/>
</source>
        <translation>Grey absolute relational degrees:<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>灰色相对关联度：<byte value="xd"/>
</source>
        <translation>Grey relative relational degrees:<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>综合关联度<byte value="xd"/>
</source>
        <translation>Grey synthetic relational degrees<byte value="xd"/>
</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>图形</source>
        <translation>Chart</translation>
    </message>
</context>
<context>
    <name>grey::Notice</name>
    <message>
        <source>第%1行</source>
        <translation>Line %1</translation>
    </message>
    <message>
        <source>第%1个数据</source>
        <translation>Value %1</translation>
    </message>
    <message>
        <source>%1“%2”按%3读取</source>
        <translation>%1 &quot;%2&quot; read as %3</translation>
    </message>
    <message>
        <source>%1为空，按0读取</source>
        <translation>%1 is empty, read as 0</translation>
    </message>
    <message>
        <source>第%1个数据缺失，按%2读取</source>
        <translation>Value %1 is missing, read as %2</translation>
    </message>
    <message>
        <source>第%1行缺失，按0读取</source>
        <translation>Line %1 is missing, read as 0</translation>
    </message>
</context>
<context>
    <name>grey::ToolRow</name>
    <message>
        <source>打开数据…</source>
        <translation>Open Data…</translation>
    </message>
    <message>
        <source>导出结果…</source>
        <translation>Export Results…</translation>
    </message>
    <message>
        <source>复制结果表格</source>
        <translation>Copy Results Table</translation>
    </message>
    <message>
        <source>报告…</source>
        <translation>Report…</translation>
    </message>
    <message>
        <source>打开数据</source>
        <translation>Open Data</translation>
    </message>
    <message>
        <source>数据文件 (*.csv *.tsv *.txt *.xlsx);;CSV 文件 (*.csv);;文本文件 (*.tsv *.txt);;Excel 工作簿 (*.xlsx)</source>
        <translation>Data files (*.csv *.tsv *.txt *.xlsx);;CSV files (*.csv);;Text files (*.tsv *.txt);;Excel workbooks (*.xlsx)</translation>
    </message>
    <message>
        <source>导出结果</source>
        <translation>Export Results</translation>
    </message>
    <message>
        <source>CSV 文件 (*.csv);;Excel 工作簿 (*.xlsx)</source>
        <translation>CSV files (*.csv);;Excel workbooks (*.xlsx)</translation>
    </message>
    <message>
        <source>报告</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>保存为HTML…</source>
        <translation>Save as HTML…</translation>
    </message>
    <message>
        <source>保存为PDF…</source>
        <translation>Save as PDF…</translation>
    </message>
    <message>
        <source>打印…</source>
        <translation>Print…</translation>
    </message>
    <message>
        <source>HTML 网页 (*.html)</source>
        <translation>HTML pages (*.html)</translation>
    </message>
    <message>
        <source>PDF 文件 (*.pdf)</source>
        <translation>PDF files (*.pdf)</translation>
    </message>
    <message>
        <source>正在读取数据…</source>
        <translation>Reading the data…</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>请选择工作表：</source>
        <translation>Choose a worksheet:</translation>
    </message>
    <message>
        <source>请选择数据列：</source>
        <translation>Choose a data column:</translation>
    </message>
    <message>
        <source>第%1列</source>
        <translation>Column %1</translation>
    </message>
    <message>
        <source>不能打开这种文件：请选择 .csv、.tsv、.txt 或 .xlsx 文件。</source>
        <translation>Cannot open this kind of file: choose a .csv, .tsv, .txt or .xlsx file.</translation>
    </message>
    <message>
        <source>不能读取文件“%1”：文件不存在或没有读取权限。</source>
        <translation>Cannot read the file &quot;%1&quot;: it does not exist or may not be read.</translation>
    </message>
    <message>
        <source>文件“%1”是空的。</source>
        <translation>The file &quot;%1&quot; is empty.</translation>
    </message>
    <message>
        <source>文件“%1”不是文本数据文件。</source>
        <translation>The file &quot;%1&quot; is not a text data file.</translation>
    </message>
    <message>
        <source>文件“%1”不是可读的Excel工作簿。</source>
        <translation>The file &quot;%1&quot; is not a readable Excel workbook.</translation>
    </message>
    <message>
        <source>文件“%1”中没有数据。</source>
        <translation>The file &quot;%1&quot; holds no data.</translation>
    </message>
    <message>
        <source>文件中的数据太少：本窗口至少需要%1个数据，文件中只有%2个。</source>
        <translation>Too few data in the file: this window needs at least %1 values, the file has only %2.</translation>
    </message>
    <message>
        <source>文件中的数据太少：本窗口至少需要%1行数据，文件中只有%2行。</source>
        <translation>Too few data in the file: this window needs at least %1 rows, the file has only %2.</translation>
    </message>
    <message>
        <source>还没有结果：请先计算。</source>
        <translation>There are no results yet: compute first.</translation>
    </message>
    <message>
        <source>不能保存为这种文件：请选择 .csv、.xlsx、.html 或 .pdf 文件。</source>
        <translation>Cannot save as this kind of file: choose a .csv, .xlsx, .html or .pdf file.</translation>
    </message>
    <message>
        <source>不能写入文件“%1”：没有写入权限或磁盘已满，原有文件没有改动。</source>
        <translation>Cannot write the file &quot;%1&quot;: there is no permission to write or the disk is full. The existing file is unchanged.</translation>
    </message>
</context>
</TS>
