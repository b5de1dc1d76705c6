#include "cargabal/modelo/Modelos.h"

#include <algorithm>

namespace cargabal {

QString TextoModelo(TVektoCargaBalModelo modelo) {
  return QString::fromUtf8(Descritor(modelo).texto);
}

QString NomeArquivo(TVektoCargaBalModelo modelo, TipoArquivo tipo) {
  const char* nome = Descritor(modelo).arquivos[static_cast<size_t>(tipo)];
  return nome ? QString::fromLatin1(nome) : QString();
}

QStringList ArquivosDescartadosNaJanela(TVektoCargaBalModelo modelo) {
  QStringList nomes;
  if (!Descritor(modelo).janela.soArquivoDeItens) return nomes;
  for (int k = 0; k < kQuantidadeTiposArquivo; ++k) {
    const auto tipo = static_cast<TipoArquivo>(k);
    const QString nome = NomeArquivo(modelo, tipo);
    if (tipo != TipoArquivo::Produtos && !nome.isEmpty()) nomes << nome;
  }
  nomes.sort();
  return nomes;
}

std::vector<TVektoCargaBalModelo> ModelosDaJanela() {
  std::vector<const DescritorModelo*> oferecidos;
  for (const DescritorModelo& d : Descritores())
    if (d.janela.posicao > 0) oferecidos.push_back(&d);
  std::sort(oferecidos.begin(), oferecidos.end(), [](const DescritorModelo* a, const DescritorModelo* b) {
    return a->janela.posicao < b->janela.posicao;
  });
  std::vector<TVektoCargaBalModelo> modelos;
  modelos.reserve(oferecidos.size());
  for (const DescritorModelo* d : oferecidos) modelos.push_back(d->modelo);
  return modelos;
}

QString NomePastaModelo(TVektoCargaBalModelo modelo) {
  QString nome;
  for (const QChar c : TextoModelo(modelo))
    if (c.isLetterOrNumber()) nome += c;
  return nome;
}

std::optional<TVektoCargaBalModelo> ModeloPorNome(const QString& nome) {
  if (auto modelo = EnumeracaoPorNome<TVektoCargaBalModelo>(nome.toStdString())) return modelo;
  for (const DescritorModelo& d : Descritores())
    if (TextoModelo(d.modelo).compare(nome.trimmed(), Qt::CaseInsensitive) == 0 ||
        NomePastaModelo(d.modelo).compare(nome.trimmed(), Qt::CaseInsensitive) == 0)
      return d.modelo;
  return std::nullopt;
}

}  // namespace cargabal
